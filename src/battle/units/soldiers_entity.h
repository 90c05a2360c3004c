#pragma once

#include "battle/units/drawn_entity.h"

namespace ink {

/// A fighting troop, drawn by the player or brought by a reinforcement card.
class SoldiersEntity : public DrawnEntity {
 public:
  // Set by the template.
  Ref<Node> skillEffect;  ///< shown while the commander's aura covers it

  void InitEntity() override;
  void OnPhysicsStep() override {
    if (skillEffect) skillEffect->SetActive(IsInAura());
  }

 private:
  void Deregister() override;
};

}  // namespace ink

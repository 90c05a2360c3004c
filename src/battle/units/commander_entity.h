#pragma once

#include "battle/units/friendly_entity.h"
#include "data/cards/commander_models.h"

namespace ink {

/// The commander, who fights like a troop and comes back after dying.
class CommanderEntity : public FriendlyEntity {
 public:
  // Set by the template.
  Ref<Node> skillEffect;  ///< the aura shown while a buff runs

  const CommanderAvatarUpgradeVO* troop = nullptr;

  void InitEntity() override;
  void Death() override;
  void ChangeSkillVfx(bool isShow) const {
    if (skillEffect) skillEffect->SetActive(isShow);
  }
  void Disappear() {
    if (!std::exchange(isD, true)) OnBack();
  }
};

}  // namespace ink

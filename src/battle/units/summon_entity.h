#pragma once

#include "battle/units/friendly_entity.h"
#include "data/levels/support_models.h"

namespace ink {

/// The robot that a commander calls down. The dome does not protect it, and it refunds nothing.
class SummonEntity : public FriendlyEntity {
 public:
  // Set by the template.
  Ref<ParticleEffect> skillEffect;

  int level = 0;
  const SummonVO* summonVO = nullptr;

  void InitEntity() override;
  void AttackAction() override;
  using EntityBase::GetHit;
  void GetHit(double value) override { EntityBase::GetHit(value); }
  void Blow() override {}
  void NewSkill() override;
  void Disappear() {
    if (!std::exchange(isD, true)) OnBack();
  }
  void OnFirstFrame() override { InitEntity(); }

 private:
  void Deregister() override;
};

}  // namespace ink

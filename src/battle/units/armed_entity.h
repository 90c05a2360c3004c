#pragma once

#include "battle/effects/arrows_ctrl.h"
#include "battle/effects/tower_effect_base.h"
#include "battle/units/entity_base.h"

namespace ink {

/// A unit with a weapon. Its template gives it an attack effect or a projectile; with neither it hits directly.
class ArmedEntity : public EntityBase {
 public:
  // Set by the template.
  Ref<TowerEffectBase> towerEffect;
  const Template* arrows = nullptr;
  bool ish = false;  ///< the projectile flies an arc
  Ref<Node> atkPoint;
  Ref<ParticleEffect> atkEffect;
  const Template* desEffect = nullptr;  ///< shown where a projectile lands
  /// With this point, every other attack is a skill attack.
  Ref<Node> SkillPoint;
  const Template* skillArrows = nullptr;
  float skillDelaySpeed = 0.4F;

  virtual void NewArrow() {}
  virtual void NewSkill() {}

 protected:
  static constexpr float kSkillShotSpeed = 0.3F;
  static constexpr float kShotSpeed = 0.1F;

  void NormalAttack(float effectRange, float launchDelay);
  /// Plays the conjuring when the next attack is to be a skill attack.
  bool BeginsSkill();
  void SkillAttack(const Ref<ParticleEffect>& effect);
  /// False once the target is gone, as it may be by the time a delayed launch is due.
  bool CanLaunch() const { return HasTarget() && target->hpValue >= 0; }
  /// A projectile from the pool, aimed at the target with this attack's value, for the caller to finish and start.
  ArrowsCtrl& Aim(const Template& projectile, const Ref<Node>& from, float speed, int splash, float size = 1);
};

}  // namespace ink

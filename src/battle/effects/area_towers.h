#pragma once

#include "battle/effects/tower_effect_base.h"
#include "platform/render/particle_effect.h"

namespace ink {

/// A slam on the ground that throws the troops round its target into the air.
class KingKongTower : public TowerEffectBase {
 public:
  // Set by the template.
  float waittime = 0;             ///< seconds until the slam lands
  float rangeValue = 0;           ///< how hard it throws
  Ref<ParticleEffect> atkEffect;  ///< moved to where the slam lands, and played there

  void TowerEffect(EntityBase* target, double atkValue, float range) override;

 private:
  Routine Slam(Ref<EntityBase> target, double atkValue, float range);
};

/// The blast of an enemy that blows itself up.
class DetonationTower : public TowerEffectBase {
 public:
  // Set by the template.
  Ref<EntityBase> self;

  void TowerEffect(EntityBase* target, double atkValue, float range) override;
};

/// The plane's strafing, which runs from an attack until it is reset.
class PlaneTower : public TowerEffectBase {
 public:
  // Set by the template.
  Ref<ParticleEffect> atkEffect;
  Ref<ParticleEffect> atkEffect_1;

  void InitTowerEffect(const TowerUpgradeVO* /*towerUpgradeVO*/) override { isatk = false; }
  void TowerEffect(EntityBase* target, double atkValue, float range) override;
  void OnFrame() override;

 private:
  bool isatk = false;
  float arrtime = 0;  ///< seconds since the last tick
  double _atkValue = 0;
};

}  // namespace ink

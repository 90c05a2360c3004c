#pragma once

#include "battle/effects/tower_effect_base.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink {

/// A burst of four shots that share one attack's damage.
class OrdinaryTower : public TowerEffectBase {
 public:
  // Set by the template.
  const Template* arrows = nullptr;
  Ref<ParticleEffect> atkEffect;
  Ref<Node> atkPoint;

  void TowerEffect(EntityBase* target, double atkValue, float range) override;

 private:
  Routine Volley(Ref<EntityBase> target, double atkValue);
};

/// Two rockets, each with an attack's whole damage.
class RocketTower : public TowerEffectBase {
 public:
  // Set by the template.
  const Template* arrows = nullptr;
  Ref<Node> atkPoint1;
  Ref<Node> atkPoint2;
  const Template* desEffect = nullptr;

  void TowerEffect(EntityBase* target, double atkValue, float range) override;

 private:
  Routine Volley(Ref<EntityBase> target, double atkValue);
};

}  // namespace ink

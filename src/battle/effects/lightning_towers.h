#pragma once

#include "battle/effects/tower_effect_base.h"
#include "battle/entity_manager.h"
#include "platform/scene/template.h"

namespace ink {

/// An effect that strikes up to three units at once with lines of light.
class ArcTower : public TowerEffectBase {
 public:
  // Set by the template.
  const Template* arrows = nullptr;  ///< a line with a ChainLightning
  Ref<Node> startTranform;

  void TowerEffect(EntityBase* target, double atkValue, float range) override;

 protected:
  /// Lightning forks from the start; a ray begins with the target and jumps from one victim to the next.
  enum class Form { Lightning, Ray };
  enum class Strikes { Enemies, Troops };
  ArcTower(Form form, Strikes strikes, float reach) : form(form), strikes(strikes), reach(reach) {}

 private:
  template <class Unit>
  Units<EntityBase> Gather(EntityBase* target, const Units<Unit>& side) const;
  void Strike(EntityBase& victim, double value, Node& from, Form look) const;

  Form form;
  Strikes strikes;
  float reach;
};

class LightningTower : public ArcTower {
 public:
  LightningTower() : ArcTower(Form::Lightning, Strikes::Enemies, 20) {}
};

class RayTower : public ArcTower {
 public:
  RayTower() : ArcTower(Form::Ray, Strikes::Enemies, 50) {}
};

class EnemyLightningTower : public ArcTower {
 public:
  EnemyLightningTower() : ArcTower(Form::Lightning, Strikes::Troops, 20) {}
};

class EnemyRayTower : public ArcTower {
 public:
  EnemyRayTower() : ArcTower(Form::Ray, Strikes::Troops, 20) {}
};

}  // namespace ink

/*
 * Fires volleys of homing-free projectiles from coroutines, so that the shots of one attack are
 * spread over time. Both towers go through Shoot, which checks the target anew for each shot,
 * because it may die between two of them.
 */
#include "battle/effects/volley_towers.h"

#include <array>

#include "battle/effects/arrows_ctrl.h"
#include "battle/units/entity_base.h"
#include "core/pool_manager.h"

namespace ink {

namespace {

/// False when the target is gone.
bool Shoot(const Template& projectile, Node& from, const Ref<EntityBase>& target, double value, float speed,
           const Template* impact) {
  if (!target || !target->IsActive()) return false;
  ArrowsCtrl& shot = ArrowsCtrl::Mount(PoolManager::Instance()->Get(projectile), from);
  shot.target = target;
  shot.value = value;
  shot.ballisticSpeed = speed;
  shot.DesEffect = impact;
  // Init reads the target and the speed, so it comes after the fields are set.
  shot.Init();
  return true;
}

}  // namespace

void OrdinaryTower::TowerEffect(EntityBase* target, double atkValue, float /*range*/) {
  Start(Volley(target, atkValue));
}

Routine OrdinaryTower::Volley(Ref<EntityBase> target, double atkValue) {
  static constexpr std::array kWaits{0.05F, 0.1F, 0.2F, 0.3F};
  for (const float wait : kWaits) {
    // The waits add up: the shots leave after 0.05, 0.15, 0.35 and 0.65 seconds.
    co_await Seconds{wait};
    // An attack of 100 gives 25 a shot. The share of a shot whose target is gone is lost, and no
    // flash is played for it.
    if (Shoot(*arrows, atkPoint ? *atkPoint : GetNode(), target, atkValue / kWaits.size(), 0.3F, nullptr))
      Play(atkEffect);
  }
}

void RocketTower::TowerEffect(EntityBase* target, double atkValue, float /*range*/) { Start(Volley(target, atkValue)); }

Routine RocketTower::Volley(Ref<EntityBase> target, double atkValue) {
  constexpr float kSpeed = 0.1F;
  co_await Seconds{0.05F};
  Shoot(*arrows, *atkPoint1, target, atkValue, kSpeed, desEffect);
  co_await Seconds{0.1F};
  Shoot(*arrows, *atkPoint2, target, atkValue, kSpeed, desEffect);
}

}  // namespace ink

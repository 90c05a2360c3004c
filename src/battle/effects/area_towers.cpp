/*
 * Carries out three area attacks. The slam waits in a coroutine and then strikes round its target,
 * the blast strikes at once round its owner, and the strafing is merely switched on by an attack,
 * with OnFrame dealing the damage until InitTowerEffect switches it off.
 */
#include "battle/effects/area_towers.h"

#include "battle/audio_base.h"
#include "battle/units/commander_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/stronghold_entity.h"
#include "battle/units/unit_search.h"
#include "platform/scene/time.h"

namespace ink {

void KingKongTower::TowerEffect(EntityBase* target, double atkValue, float range) {
  Start(Slam(target, atkValue, range));
}

Routine KingKongTower::Slam(Ref<EntityBase> target, double atkValue, float range) {
  constexpr float kLift = 2;
  co_await Seconds{waittime};
  // The target may have gone during the wait. The slam has no other centre, so then nobody is
  // hurt.
  if (!target || !target->IsActive()) co_return;
  if (atkEffect) {
    atkEffect->GetNode().SetPosition(target->Position());
    atkEffect->Play();
  }
  const EntityManager& units = EntityManager::Instance();
  Victims victims;
  victims.Within(units.soldiersEntityList, target->Position(), range)
      .Within(units.commander, target->Position(), range);
  victims.Each([this, atkValue](EntityBase& unit) {
    unit.GetHit(atkValue);
    // Units are thrown away from the tower, not from the point where the slam lands.
    unit.BlowStart(rangeValue, kLift, unit.Position() - Position());
  });
}

void DetonationTower::TowerEffect(EntityBase* /*target*/, double atkValue, float range) {
  constexpr double kFatal = 100000;
  const EntityManager& units = EntityManager::Instance();
  // The distance is taken from the world's origin, not from the headquarters' own position: with a
  // range of 5, a blast at (3, 0, 3) reaches it, as 18 is below 25.
  if (SquaredLength(Position()) < Square(range)) units.strongHold->GetHit(atkValue);
  PlaySound("Sound/explosion");
  Victims().Within(units.soldiersEntityList, Position(), range).Hit(atkValue);
  self->GetHit(kFatal);
}

void PlaneTower::TowerEffect(EntityBase* /*target*/, double atkValue, float /*range*/) {
  arrtime = 0;
  isatk = true;
  _atkValue = atkValue;
}

void PlaneTower::OnFrame() {
  constexpr float kTick = 0.5F;
  constexpr float kReach = 10;
  if (!isatk) return;
  arrtime += Time::Delta();
  if (arrtime <= kTick) return;
  // Starting again from zero drops any excess, so a long frame gives one tick, not several. Each
  // tick deals the full attack value.
  arrtime = 0;
  Victims().Within(EntityManager::Instance().enemyEntitieList, Position(), kReach).Hit(_atkValue);
  Play(atkEffect);
  Play(atkEffect_1);
}

}  // namespace ink

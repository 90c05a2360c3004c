/*
 * Flies a projectile along a precomputed curve and settles its damage at the end. Mount hangs it
 * on the launch point, the shooter fills in the fields, and Init fixes the curve from them. Each
 * frame then advances the time on the curve until the arrival deals damage, shows the burst and
 * returns the node to the pool.
 */
#include "battle/effects/arrows_ctrl.h"

#include "battle/audio_base.h"
#include "battle/fight_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/unit_search.h"
#include "core/pool_manager.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

/// Seconds that a projectile's burst stays where it struck.
constexpr float kBurstSeconds = 5;

}  // namespace

ArrowsCtrl& ArrowsCtrl::Mount(Node& projectile, Node& launchPoint, float size) {
  projectile.SetParent(&launchPoint, Keep::Local);
  projectile.SetLocalPosition({});
  // Dividing by the parent's scale cancels it: size 1 under a launch point of scale 2 gives 0.5
  // locally. The lower bound keeps a point scaled to zero from dividing by zero.
  projectile.SetLocalScale(size / glm::max(launchPoint.Scale(), 0.01F));
  return projectile.Add<ArrowsCtrl>();
}

void ArrowsCtrl::Init() {
  constexpr float kArcHeight = 5;
  // The aim is settled here and does not follow a target that moves on. Without a target, the
  // caller's targetPos stands.
  if (target) targetPos = target->Position() + Vec3{Random::Shared().Int(-1, 1), 1, Random::Shared().Int(-1, 1)};
  // This changes the speed in place, so Init may run once per controller. A ballisticSpeed of 0.3
  // gives 5 * 0.3 = 1.5 seconds of curve per second.
  moveSpeed *= ballisticSpeed;
  fightSerial = FightManager::Instance().Serial();
  parabolaPath.isClampStartEnd = true;
  parabolaPath.Init(Position() + Vec3(0, hi, 0), targetPos, isParabolic ? kArcHeight : 0, g);
  GetNode().LookAt(parabolaPath.GetPosition(Time::Delta()));
}

void ArrowsCtrl::OnAfterFrame() { OnUpdate(Time::Delta()); }

void ArrowsCtrl::OnUpdate(float seconds) {
  if (isEnd) return;
  const float step = moveSpeed * seconds;
  parabolaPath.SetTime(parabolaPath.Time() + step);
  GetNode().SetPosition(parabolaPath.Position());
  // Facing a point one step ahead keeps the nose along the curve.
  GetNode().LookAt(parabolaPath.GetPosition(parabolaPath.Time() + step));
  if (parabolaPath.Time() >= parabolaPath.TotalTime()) onGargetP();
}

void ArrowsCtrl::onGargetP() {
  isEnd = true;
  // A projectile that outlives its fight still bursts, but must not hurt the units of the next
  // one.
  if (fightSerial == FightManager::Instance().Serial()) DealDamage();
  if (DesEffect != nullptr) {
    DesEffect->MakeAt(Position()).DestroyAfter(kBurstSeconds);
    AudioBase::Instance().PlayBoomSound();
  }
  PoolManager::Instance()->BackToPool(GetNode());
  // The node will be reused and Mount adds a new controller each time, so this one must not stay
  // on it.
  Remove();
}

void ArrowsCtrl::DealDamage() const {
  const EntityManager& units = EntityManager::Instance();
  const auto reach = static_cast<float>(rangeValue);
  // Height is ignored and the edge is excluded: a reach of 2 round x = 10 covers x between 8 and
  // 12.
  const auto isInSquare = [&](Vec3 point) {
    return std::abs(point.x - targetPos.x) < reach && std::abs(point.z - targetPos.z) < reach;
  };
  if (!isRange) {
    if (target) target->GetHit(value);
  } else if (isEnemy) {
    Victims().Where(units.soldiersEntityList, isInSquare).Within(units.commander, targetPos, reach).Hit(value);
  } else if (FightManager::Instance().isFightBouns && units.enemyBoss) {
    units.enemyBoss->GetHit(value);
  } else {
    Victims().Where(units.enemyEntitieList, isInSquare).Hit(value);
  }
}

}  // namespace ink

/*
 * Gives the player's ground units their shared steps: settling at standing height, picking an
 * enemy, scaling the hit, launching a shot, being thrown and dying. The target that FindTarget
 * sets feeds the type factor in CalAtk. Dead takes the unit off its registry before Death shows
 * its end.
 */
#include "battle/units/friendly_entity.h"

#include "battle/fight_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/unit_search.h"
#include "core/transform_extension.h"
#include "data/global_model.h"
#include "platform/scene/time.h"

namespace ink {

void FriendlyEntity::InitEntity() {
  EntityBase::InitEntity();
  entitySide = Side::team;
}

void FriendlyEntity::OnUpdate() {
  constexpr float kFallSpeed = 18;  // and the climb: units a second
  if (IsDead()) return;
  // A flyer is drawn lower than it flies, and climbs to its height.
  const float below = HighStandard - Position().y;
  // The step is capped by the remaining gap, so the climb can't overshoot: a 0.02 s frame allows
  // 0.36, but a gap of 0.2 moves it 0.2.
  if (below > 0) return GetNode().Move(kUp * std::min(below, kFallSpeed * Time::Delta()));
  Fall(kFallSpeed, 0.1F);
}

void FriendlyEntity::FindTarget() {
  const EntityManager& units = EntityManager::Instance();
  if (FightManager::Instance().isFightBouns) {
    target = units.enemyBoss;
  } else {
    // Crowding spreads the fire: an enemy at squared distance 20 with weight 5 scores 25 and loses
    // to an unclaimed one at 22.
    Choose(TargetSearch(Position(), findScope).Among(units.enemyEntitieList).Best());
  }
}

void FriendlyEntity::CalAtk() { atkValue = atkValueBase * SkillManager::Instance()->FactorOf(unitType) * TypeFactor(); }

void FriendlyEntity::AttackAction() {
  EntityBase::AttackAction();
  NormalAttack(atkScope, delayTime);
}

void FriendlyEntity::NewArrow() {
  if (!CanLaunch()) return;
  Play(atkEffect);
  ArrowsCtrl& shot = Aim(*arrows, atkPoint, ArrSpeed * kShotSpeed, splash);
  shot.isParabolic = ish;
  shot.Init();
}

void FriendlyEntity::GetHit(double value) {
  // The dome is centred on the world origin; a unit exactly on its radius is outside.
  const bool sheltered = FightManager::Instance().isIronCurtain &&
                         SquaredLength(Position()) < Square(GloBalModel::Value(Enums::GlobalNum::IronCurtainRadius));
  if (!sheltered) EntityBase::GetHit(value);
}

void FriendlyEntity::Dead() {
  if (IsDead()) return;
  EntityBase::Dead();
  hpValue = -1;
  Deregister();
  Death();
}

void FriendlyEntity::Blow() {
  constexpr float kThrownWithin = 550;  // squared distance from the origin; beyond it a unit only rises
  constexpr float kLiftLoss = 0.1F;     // each frame
  const Vec3 thrown = SquaredLength(Position()) > kThrownWithin ? Vec3() : blowDir * blowX * Time::Delta();
  // blowX is a speed per second, but blowY is a step per frame: 0.5 lifts by 0.5, then 0.4, then
  // 0.3, and later turns into a fall.
  GetNode().Move(thrown + kUp * blowY);
  blowY -= kLiftLoss;
  if (Position().y >= HighStandard) return;
  SetStateType(State::Idle);
  target = nullptr;
  SetPosY(GetNode(), HighStandard);
}

}  // namespace ink

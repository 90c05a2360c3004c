/*
 * Drives a unit by one step of its current state each frame. Idle and Move find a target and close
 * in on it; Attack fills a clock, then weighs the damage and strikes. Damage arrives through Lose,
 * which calls Dead when the hit points run out; the corpse later goes back to the pool and
 * OnBackComplete tells the subclass. The headquarters takes no frame steps, and its fall offers a
 * revival or ends the fight. Subclasses override the steps in which they differ.
 */
#include "battle/units/entity_base.h"

#include "battle/animation/hero_anims.h"
#include "battle/audio_base.h"
#include "battle/effects/death_dirt.h"
#include "battle/entity_manager.h"
#include "battle/field/commander_box.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/commander_entity.h"
#include "core/pool_manager.h"
#include "core/transform_extension.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"

namespace ink {

namespace {

constexpr float kCorpseSeconds = 2;
// Shares of the way to the target's heading, each frame.
constexpr float kWalkingTurn = 0.02F;
constexpr float kAimingTurn = 0.2F;

// Only zero and less become 1; a value of 0.4 stays 0.4.
double AtLeastAPoint(double value) { return value > 0 ? value : 1; }

}  // namespace

void EntityBase::OnFrame() {
  if (IsHeadquarters()) return;
  // Only a move step that has somewhere to go lets the agent walk in this frame.
  Halt();
  // Comes after Halt, so agents also stand still during a pause.
  if (FightManager::Instance().isPau) return;
  OnUpdate();
  switch (stateType) {
    case State::Idle:
      Idle();
      animM->PlayIdleAnim();
      break;
    case State::Move:
      Move();
      // A unit with an agent but no target is not walking, so it shows the idle animation.
      HasTarget() || !aiPath ? animM->PlayMoveAnim() : animM->PlayIdleAnim();
      break;
    case State::Attack:
      return Attack();
    case State::Dead:
      return BodyDisappear();
    case State::Blow:
      return Blow();
    case State::InAir:
      return Fly();
  }
}

void EntityBase::InitEntity() {
  isInvincible = false;
  SetStateType(State::Idle);
  target = nullptr;
  FindParts();
  moveSpeedCoe = 10;
  weighted = 0;
}

void EntityBase::FindParts() {
  animM = GetNode().Get<AnimBase>();
  heroAnim = GetNode().Get<HeroAnim>();
  aiPath = GetNode().Get<PathAgent>();
}

void EntityBase::SetStats(double hitPoints, double attack, float interval, float range, float speed) {
  constexpr float kOffset = 0.2F;
  maxHpValue = hpValue = hitPoints;
  atkValueBase = attack;
  // An interval of 1 becomes 0.8 to 1.2, so units made together do not fire in step.
  atkSpeed = interval + Random::Shared().Float(-kOffset, kOffset);
  atkScope = range;
  moveSpeed = speed;
}

float EntityBase::TypeFactor() const {
  if (!target) return 1;
  if (target->unitType == Enums::UnitType::Armor) return DamageToArmor;
  return target->unitType == Enums::UnitType::Footman ? DamageToInf : 1;
}

void EntityBase::WeighAttack() {
  // Without a target the last value stays. A base of 50 against armour with a factor of 1.5 gives
  // 75.
  if (target) atkValue = atkValueBase * TypeFactor();
}

bool EntityBase::Choose(EntityBase* unit) {
  // A failed search leaves the current target as it was.
  if (unit == nullptr) return false;
  target = unit;
  // Dead takes the same weight off the target held at that time.
  unit->weighted += kCrowding;
  return true;
}

void EntityBase::TurnToTarget(float share) {
  GetNode().SetRotation(Blend(GetNode().Rotation(), HeadingRotation(target->Position() - Position()), share));
}

void EntityBase::Halt() {
  if (aiPath) aiPath->walking = false;
}

void EntityBase::Engage() {
  curMoveSpeed = moveSpeed * moveSpeedCoe;
  if (!HasTarget()) return FindTarget();
  TurnToTarget(1);
  // Measured along each axis, so the reach is a square, where Move uses a circle. With scope 10, a
  // target 9 away on both axes is attacked from here, but Move would still walk on, as 162 is over
  // 100.
  const Vec3 apart = glm::abs(target->Position() - Position());
  if (apart.x > atkScope || apart.z > atkScope) return SetStateType(State::Move);
  SetStateType(State::Attack);
  // An attack begun from Idle waits a whole interval first.
  atkTime = 0;
}

void EntityBase::Move() {
  constexpr float kReadyToFire = 10;
  curMoveSpeed = moveSpeed * moveSpeedCoe;
  if (!HasTarget()) return FindTarget();
  TurnToTarget(kWalkingTurn);
  if (SquaredDistance(Position(), target->Position()) < Square(atkScope)) {
    SetStateType(State::Attack);
    // A team unit that walked into range fires on its next attack step if its interval is 10 or
    // less. The airship keeps the head start from its own FindTarget instead.
    if (entitySide == Side::team && entityType != Enums::EntityType::airShip) atkTime = kReadyToFire;
  } else if (aiPath) {
    aiPath->walking = true;
    aiPath->maxSpeed = curMoveSpeed;
    aiPath->destination = target->GetNode();
  }
}

void EntityBase::Attack() {
  // Both states search again: Idle through Engage for units that use it, Move by itself.
  if (!HasTarget() || target->hpValue <= 0) return SetStateType(entitySide == Side::team ? State::Idle : State::Move);
  atkTime += ComputingSpeed();
  TurnToTarget(kAimingTurn);
  if (atkTime < atkSpeed) return animM->PlayIdleAnim();
  // Must precede AttackAction, which hands out the value weighed here.
  CalAtk();
  AttackAction();
  // Time beyond the interval is dropped, not carried over.
  atkTime = 0;
}

bool EntityBase::IsInAura() const {
  const SkillManager& skills = *SkillManager::Instance();
  if (!skills.isADDspeed || entitySide != Side::team || CommanderBox::Instance()->isCommanderDead) return false;
  const Ref<CommanderEntity>& commander = EntityManager::Instance().commander;
  // The limit is a squared distance: 25 reaches 5 units.
  return commander && SquaredDistance(Position(), commander->Position()) < skills.attackspeedDis;
}

float EntityBase::ComputingSpeed() const {
  // The aura speeds up the clock, not the interval: a factor of 2 fills 1 second in half a second.
  return Time::Delta() * (IsInAura() ? SkillManager::Instance()->attackspeed : 1);
}

void EntityBase::AttackAction() {
  if (!heroAnim) animM->PlayAttackAnim();
  if (atkAudio != nullptr) return PlaySound(atkAudio);
  AudioBase::Instance().PlayAttackSound(entityType);
}

// Here the value is a share of full hit points: 0.25 of 200 costs 50, and zero or less counts as a
// tenth.
void EntityBase::GetHit(float value, bool /*isPo*/) { Lose(maxHpValue * (value > 0 ? value : 0.1F)); }

void EntityBase::Lose(double value) {
  if (isInvincible || !IsOnField()) return;
  hpValue -= AtLeastAPoint(value);
  if (hpValue <= 0) Dead();
}

void EntityBase::GetReHP(double value) { hpValue = std::min(maxHpValue, hpValue + AtLeastAPoint(value)); }

void EntityBase::Dead() {
  if (isInvincible || IsDead()) return;
  // The headquarters must branch off before the corpse steps, which would send it to the pool.
  if (IsHeadquarters()) return FallAsHeadquarters();
  if (target) target->weighted -= kCrowding;
  // A corpse is in nobody's way.
  if (aiPath) aiPath->SetEnabled(false);
  stateType = State::Dead;
  if (animM) animM->PlaydeadAnim();
  CallAfter(kCorpseSeconds, &EntityBase::OnBack);
}

void EntityBase::FallAsHeadquarters() {
  FightManager& fight = FightManager::Instance();
  // Once the fight is over, further hits cannot end it again.
  if (!fight.isFightStart) return;
  PlaySound("Sound/HQExplosion");
  if (!fight.isRevive && fight.isFightEvent && ZOManager::Instance().IsADReady("level_fail_mfzs")) {
    // The shield holds off damage while the offer is open, and the revive flag makes a later fall
    // end the fight.
    isInvincible = fight.isRevive = true;
    FightView::Instance()->OpenRevive({this, &EntityBase::ISRevive});
    return;
  }
  fight.EndFight(false);
  ShowDefeat();
}

void EntityBase::ISRevive(bool isre) {
  constexpr float kShieldSeconds = 3;
  constexpr double kFullHeal = 100000;
  // Runs whatever the answer, so the shield set before the offer does not stay for good.
  CallAfter(kShieldSeconds, &EntityBase::NoInvincible);
  if (isre) {
    PluginManager::Instance().CustomEvent("revive");
    // GetReHP caps the sum at maxHpValue, so the large number simply fills the bar.
    GetReHP(kFullHeal);
    FightView::Instance()->ReInk();
  } else if (FightManager::Instance().isFightStart) {
    FightManager::Instance().EndFight(false);
    ShowDefeat();
  }
}

void EntityBase::OnBack() {
  // A pooled node can be handed out again, so pending calls, such as a delayed launch, are dropped
  // first.
  CancelCalls();
  PoolManager::Instance()->ObjectBackToPool(GetNode());
  OnBackComplete();
}

void EntityBase::Fly() {
  if (animM) animM->PlayFlyAnim();
}

void EntityBase::BlowStart(float x, float y, Vec3 dir) {
  blowX = x;
  blowY = y;
  blowDir = dir;
  SetStateType(State::Blow);
}

// True only in the frame of landing, when the height is set to exactly HighStandard. It is false
// while the unit still falls, and when it starts within the slack.
bool EntityBase::Fall(float speed, float slack) {
  constexpr float kLanded = 0.01F;
  if (Position().y <= HighStandard + slack) return false;
  GetNode().Move(GetNode().Up() * (-speed * Time::Delta()));
  if (Position().y >= HighStandard + kLanded) return false;
  SetPosY(GetNode(), HighStandard);
  return true;
}

void EntityBase::LeaveSplat(int coins) {
  // A unit leaves at most one splat while the flag stays set.
  if (!std::exchange(isDirt, true)) DeathDirt::Place(Position(), entitySide, coins);
}

void EntityBase::ShowDeath() { deadEffect ? deadEffect->Play() : LeaveSplat(); }

void EntityBase::SinkAsCorpse() {
  constexpr float kSinking = 0.04F;  // each frame
  // A fixed step per frame, not scaled by time: 50 frames sink it by 2 units. A unit with id 0
  // stays where it is.
  if (id != 0) GetNode().Move(kUp * -kSinking);
}

}  // namespace ink

/*
 * Gives the tower, the airship and the plane their stats and ways of attacking, on top of the base
 * state machine. All three read the base card whose number equals their entity type. The tower
 * fires at a random enemy in reach, the airship bombs the nearest, and the plane waits, crosses
 * the field and fires at most once a pass.
 */
#include "battle/units/defences.h"

#include "battle/audio_base.h"
#include "battle/fight_manager.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/unit_search.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/save/game_data.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace ink {

void DefenceEntity::InitFromCard(Enums::EntityType kind) {
  const int card = static_cast<int>(kind);
  const auto& row =
      Row(BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(card, GameData::GetCardLevel(card)));
  EntityBase::InitEntity();
  entityType = kind;
  maxHpValue = hpValue = row.CardHP;
  atkValueBase = row.CardAtk;
  atkSpeed = row.CardAtkSpd;
  atkScope = static_cast<float>(row.CardRange);
  SetDamageFactors(Row(CardModel::Instance().GetCardById(card)));
  towerEffect = GetNode().GetInChildren<TowerEffectBase>();
}

void DefenceEntity::TargetNearestEnemy() {
  Choose(TargetSearch(Position()).Among(EntityManager::Instance().enemyEntitieList).Best());
}

void DefenceEntity::Dead() {
  // Keeps a second call from showing the death again.
  if (IsDead()) return;
  EntityBase::Dead();
  hpValue = -1;
  Death();
}

// A tower's side stays `Enemy`, which keeps the commander's aura from it.
void TowerEntity::InitEntity() { InitFromCard(Enums::EntityType::Tower); }

void TowerEntity::Idle() { HasTarget() ? SetStateType(State::Attack) : FindTarget(); }

void TowerEntity::FindTarget() {
  const Units<EnemyEntity>& enemies = EntityManager::Instance().enemyEntitieList;
  const int count = static_cast<int>(enemies.size());
  // The number of tries is bounded by the list, and picks may repeat, so an enemy in reach can be
  // missed; the next idle frame tries again.
  for (int attempt = 0; attempt < count; ++attempt) {
    // For a tower at z 0 with scope 20, an enemy at z -21 is skipped and one at z 50 is taken.
    const Ref<EnemyEntity>& enemy = enemies[Random::Shared().Int(0, count)];
    // Only what lies far behind it is out of range.
    if (!enemy || Position().z - enemy->Position().z > atkScope) continue;
    target = enemy;
    return SetStateType(State::Attack);
  }
}

void TowerEntity::AttackAction() {
  if (FightManager::Instance().isPau) return;
  EntityBase::AttackAction();
  CallAfter(delaySpeed, &TowerEntity::NewArrow);
}

void AirShipEntity::InitEntity() {
  InitFromCard(Enums::EntityType::airShip);
  entitySide = Side::team;
  moveSpeed = 1;
  // Has to follow InitFromCard, which writes the card's range here.
  atkScope = 21;
}

void AirShipEntity::OnPhysicsStep() {
  // A slow bob: the sine takes about 628 frames for a full cycle.
  if (!IsDead()) GetNode().Move(GetNode().Up() * (0.02F * std::sin(0.01F * static_cast<float>(Time::FrameCount()))));
}

void AirShipEntity::FindTarget() {
  constexpr float kHeadStart = 5;
  // Counts only when the ship reaches its target through Move, as Engage zeroes the clock on going
  // straight to Attack. With an interval of 6, the first bomb then needs 1 second instead of 6.
  atkTime = kHeadStart;
  TargetNearestEnemy();
}

void AirShipEntity::AttackAction() {
  EntityBase::AttackAction();
  if (arrows != nullptr) return NewArrow();
  Play(atkEffect);
  target->GetHit(atkValue);
}

void AirShipEntity::NewArrow() {
  constexpr int kSplash = 6;
  if (!CanLaunch()) return;
  Play(atkEffect);
  ArrowsCtrl& bomb = Aim(*arrows, atkPoint, 0.2F, kSplash);
  // Replaces the value weighed by the target's type, which Aim filled in, with the plain attack.
  bomb.value = atkValueBase;
  bomb.Init();
  // Move measures the range again before the next attack.
  SetStateType(State::Move);
}

void PlaneEntity::InitEntity() {
  InitFromCard(Enums::EntityType::plane);
  entitySide = Side::team;
  idleTimeInterval = atkSpeed;
  moveSpeed = 1;
  atkScope = Square(60);
  GetNode().SetPosition({100, AirPass::kHeight, 100});
}

void PlaneEntity::Idle() {
  if (idleTime < idleTimeInterval) {
    idleTime += Time::Delta();
    return;
  }
  FindTarget();
  pass = HasTarget() ? AirPass::Over(target->Position()) : AirPass::Anywhere();
  pass.Begin(GetNode());
  isAtt = true;
  PlaySound("Sound/FighterFly");
  SetStateType(State::Move);
  exhaustEffect->SetActive(true);
  if (FightManager::Instance().isFightStart) arrowEffect->SetActive(true);
}

void PlaneEntity::Move() {
  if (pass.Fly(GetNode(), 0.2F)) {
    idleTime = 0;
    SetStateType(State::Idle);
    exhaustEffect->SetActive(false);
    arrowEffect->SetActive(false);
    towerEffect->InitTowerEffect(nullptr);
  } else if (isAtt && HasTarget() && SquaredDistance(Position(), target->Position()) < atkScope) {
    isAtt = false;
    // Attack is empty here, so Move has to set the value before firing.
    CalAtk();
    AttackAction();
  }
}

void PlaneEntity::AttackAction() {
  PlaySound("Sound/FighterAttack");
  animM->PlayAttackAnim();
  towerEffect->TowerEffect(target.Get(), atkValue, atkScope);
  // Choose keeps the old target when a search finds nothing, so it is dropped here.
  target = nullptr;
}

}  // namespace ink

/*
 * Carries a hostile unit from its table row through landing, targeting and shooting to its death.
 * InitFromRow has to come first, because targeting and launching read monsterVO. KeepFooting drops
 * the unit into place and then has it look past the headquarters for other targets, while Launch
 * gives both normal and skill shots the same treatment of the headquarters.
 */
#include "battle/units/hostile_entity.h"

#include "battle/fight_manager.h"
#include "battle/units/commander_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/summon_entity.h"
#include "battle/units/unit_search.h"
#include "core/transform_extension.h"
#include "data/save/game_data.h"
#include "platform/scene/time.h"
#include "sdk/zo_manager.h"

namespace ink {

void HostileEntity::InitFromRow(const MonsterVO& row) {
  const FightManager& fight = FightManager::Instance();
  // An event fight takes its correction by wave, other fights by the current level. Hit points of
  // 100 with a correction of 1.5 and a difficulty of 2 become 300.
  const LevelCorrectionVO& correction =
      Row(fight.isFightEvent ? LevelCorrectionEventModel::Instance().GetLevelCorrectionEventById(fight.waveCount)
                             : LevelCorrectionModel::Instance().GetLevelCorrectionById(GameData::CurrentLevel()));
  const float difficulty = ZOManager::Instance().difficultyParam;
  monsterVO = &row;
  SetStats(row.EnemytHp * correction.EnemyHpCorrection * difficulty,
           row.EnemyAttack * correction.EnemyAtkCorrection * difficulty, row.AttackSpeed, row.EnemyRange,
           row.EnemySpeed);
  SetDamageFactors(row);
  // The timer starts from the row's plain interval, not from the one that SetStats has offset.
  atkTime = row.AttackSpeed;
  entitySide = Side::Enemy;
  unitType = static_cast<Enums::UnitType>(row.UnitType);
  hurtRange = static_cast<float>(row.HurtRange);
  findScope = Square(static_cast<float>(row.SearchRange));
  isAttackWell = row.IsAttackBase == 1;
  // Outside an event, coinValue keeps the value it had.
  if (fight.isFightEvent) coinValue = correction.EnemyDropCoin;
}

void HostileEntity::KeepFooting(State landed) {
  constexpr float kDropSpeed = 12;
  constexpr float kSlack = 0.01F;
  if (Position().y > HighStandard + kSlack) SetStateType(State::InAir);
  // Fall reports the landing, so the drop animation and the landed state come once per fall and
  // not on each frame on the ground.
  if (Fall(kDropSpeed, kSlack) && !IsDead()) {
    animM->PlayDropAnim();
    SetStateType(landed);
  }
  // The timer limits this look to once a second, and only a unit aimed at the headquarters takes
  // it.
  if (!IsDead() && target && target->IsHeadquarters() && Time::Now() - AtTime >= 1) {
    AtTime = Time::Now();
    FindTarget();
  }
  if (HighStandard != 0 && Position().y < HighStandard) SetPosY(GetNode(), HighStandard);
}

bool HostileEntity::TargetDefender() {
  const EntityManager& units = EntityManager::Instance();
  TargetSearch search(Position(), findScope);
  // One search runs through all three lists, so the best score wins across them. The commander is
  // merely the fallback, taken without a range limit or added crowding weight.
  if (!Choose(
          search.Among(units.soldiersEntityList).Among(units.summonsEntityList).Among(units.repairEntityList).Best())) {
    if (!units.commander) return false;
    target = units.commander;
  }
  // Puts the row's range back, so that a range set for another target does not carry over. A false
  // return leaves atkScope alone.
  atkScope = monsterVO->EnemyRange;
  return true;
}

void HostileEntity::Attack() {
  // The damage must be weighed against the current target before the attack starts.
  CalAtk();
  EntityBase::Attack();
}

void HostileEntity::NewArrow() {
  if (!CanLaunch()) return;
  Play(atkEffect);
  ArrowsCtrl& shot = Aim(*arrows, atkPoint, arrSpeed * kShotSpeed, monsterVO->HurtRange,
                         arrSize != 0 ? static_cast<float>(arrSize) : 1);
  shot.isParabolic = ish;
  Launch(shot);
}

void HostileEntity::NewSkill() {
  constexpr int kSplash = 6;
  if (!CanLaunch()) return;
  Play(skillEffect);
  if (skillArrows != nullptr) Launch(Aim(*skillArrows, SkillPoint, kSkillShotSpeed, kSplash));
}

void HostileEntity::Launch(ArrowsCtrl& shot) {
  // A splash never touches the headquarters.
  if (target->IsHeadquarters()) shot.isRange = false;
  shot.Init();
  // Looks for a new target only after Init, so this shot still leaves with the headquarters as the
  // unit's target.
  if (target->IsHeadquarters() && !EntityManager::Instance().soldiersEntityList.empty()) FindTarget();
}

void HostileEntity::Dead() {
  if (IsDead()) return;
  EntityBase::Dead();
  Deregister();
  Death();
  if (!atkEffect) return;
  atkEffect->SetActive(false);
  atkEffect->Stop();
}

void HostileEntity::Death() {
  Play(deadEffect);
  if (deadTowerEffect) deadTowerEffect->TowerEffect(target.Get(), atkValue, hurtRange);
  LeaveSplat(coinValue);
}

void HostileEntity::BodyDisappear() {
  // Each frame.
  constexpr float kSinking = 0.01F;
  constexpr float kShrinking = 0.1F;
  GetNode().Move(kUp * -kSinking);
  // The clamp stops the scale at zero, since a negative one would mirror the model. From 1 it
  // takes about ten frames.
  if (isboom) GetNode().SetLocalScale(glm::max(GetNode().LocalScale() - kShrinking, 0.F));
}

}  // namespace ink

/*
 * Takes a wave's enemy from the prepare list into the list of seen enemies, and finally out of
 * both. It starts out walking, and counts as seen once it comes into view or opens fire. A leader
 * also carries an arrow, and ends its lead when it comes into view or leaves the field.
 */
#include "battle/units/enemy_entity.h"

#include "battle/animation/hero_anims.h"
#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "battle/units/stronghold_entity.h"
#include "core/vision_tools.h"
#include "platform/scene/time.h"
#include "store/pass/battle_pass_manager.h"
#include "store/tasks/task_model.h"

namespace ink {

void EnemyEntity::InitEntity() {
  EntityBase::InitEntity();
  InitFromRow(Row(MonsterModel::Instance().GetMonsterById(id)));
  isVision = false;
  SetStateType(State::Move);
  EntityManager::Instance().enemyEntitiePrepareList.emplace_back(this);
}

void EnemyEntity::OnUpdate() {
  bronTime += Time::Delta();
  KeepFooting(State::Move);
  // A leader that opened fire from beyond the screen still has to come into view.
  if ((isVision && !isLeader) || IsDead() || !VisionTools::IsVision(Position(), bronTime)) return;
  BecomeSeen();
  if (EndLeading()) FightView::Instance()->ShowWave();
}

void EnemyEntity::BecomeSeen() {
  // The flag lets it into the list only once.
  if (!std::exchange(isVision, true)) EntityManager::Instance().enemyEntitieList.emplace_back(this);
}

void EnemyEntity::FindTarget() {
  constexpr float kMeleeReach = 3;  // the headquarters' walls stand well out from its middle
  const bool looksAround = !isAttackWell && isVision;
  if (looksAround && TargetDefender()) return;
  target = EntityManager::Instance().strongHold;
  // A unit with neither projectile nor attack effect gets 3 more units of reach for the
  // headquarters: a range of 2 becomes 5. It is worked out from the row, so repeated calls do not
  // add up.
  if (looksAround && arrows == nullptr && !atkEffect) atkScope = monsterVO->EnemyRange + kMeleeReach;
}

void EnemyEntity::AttackAction() {
  EntityBase::AttackAction();
  // Firing reveals it even off screen, and so puts it in the list that the defences search.
  BecomeSeen();
  if (BeginsSkill()) {
    if (skillTowerEffect) return skillTowerEffect->TowerEffect(target.Get(), atkValue, hurtRange);
    return SkillAttack(skillEffect);
  }
  // The base action plays nothing for a unit with a hero animation, so a projectile attack starts
  // it here.
  if (heroAnim && !towerEffect && arrows != nullptr) heroAnim->PlayAttackAnim();
  NormalAttack(hurtRange, delaySpeed);
}

void EnemyEntity::Death() {
  TaskModel::GetInstance().AddTaskCount(TaskType::KillEnemies, 1, true);
  BattlePassManager::Instance().AddTaskProgress(TaskID::killSolider, 1);
  HostileEntity::Death();
}

void EnemyEntity::Deregister() {
  Leave(EntityManager::Instance().enemyEntitieList, this);
  Leave(EntityManager::Instance().enemyEntitiePrepareList, this);
}

void EnemyEntity::OnBackComplete() {
  EndLeading();
  if (!IsDead()) Deregister();
}

void EnemyEntity::BeComeLeader() {
  isLeader = true;
  leaderArrow = FightView::Instance()->MakeLeaderArrow(*this);
}

bool EnemyEntity::EndLeading() {
  // Clearing the flag first means that a leader counts its wave off once, whether it is seen or
  // removed.
  if (!std::exchange(isLeader, false)) return false;
  if (leaderArrow) leaderArrow->Destroy();
  FightManager& fight = FightManager::Instance();
  if (fight.IsNormalFight()) --fight.waveShowCount;
  return fight.IsNormalFight();
}

}  // namespace ink

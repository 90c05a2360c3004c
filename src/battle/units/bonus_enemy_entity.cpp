/*
 * Runs the boss of a bonus fight, from registering as enemyBoss to the victory declared once its
 * body has left. It uses the base states, but drops its target after every two seconds of walking,
 * and walks again when the target is out of range.
 */
#include "battle/units/bonus_enemy_entity.h"

#include "battle/animation/hero_anims.h"
#include "battle/animation/simple_anims.h"
#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "platform/scene/time.h"

namespace ink {

void BonusEnemyEntity::InitEntity() {
  EntityBase::InitEntity();
  InitFromRow(Row(BonusMonsterModel::Instance().GetBonusMonsterById(id)));
  EntityManager::Instance().enemyBoss = this;
  fightSerial = FightManager::Instance().Serial();
  if (auto* giant = GetNode().Get<KingKongAnim>()) giant->SetEnabled(false);
}

void BonusEnemyEntity::FindTarget() {
  if (!TargetDefender()) target = nullptr;
}

void BonusEnemyEntity::Move() {
  constexpr float kRethinkSeconds = 2;
  EntityBase::Move();
  ti += Time::Delta();
  if (ti <= kRethinkSeconds) return;
  ti = 0;
  // This also overrides an Attack state that the base step may just have set; from Idle, Engage
  // finds a target anew and measures the range again.
  SetStateType(State::Idle);
  target = nullptr;
}

void BonusEnemyEntity::Attack() {
  // EntityBase::Attack checks only that the target lives, not how far away it is. Both sides are
  // squared: scope 5 allows 25.
  if (target && SquaredDistance(Position(), target->Position()) > Square(atkScope)) return SetStateType(State::Move);
  HostileEntity::Attack();
}

void BonusEnemyEntity::AttackAction() {
  EntityBase::AttackAction();
  if (!BeginsSkill()) {
    if (heroAnim) heroAnim->PlayAttackAnim();
    NormalAttack(hurtRange, delaySpeed);
  } else if (skillTowerEffect) {
    Template::Load("vxf/vfx_kingkongSkill").MakeAt(target->Position() + kUp * 0.5F).DestroyAfter(2);
    skillTowerEffect->TowerEffect(target.Get(), atkValue, 2 * hurtRange);
  } else {
    SkillAttack(skillEffect);
  }
}

void BonusEnemyEntity::Deregister() { EntityManager::Instance().enemyBoss = nullptr; }

void BonusEnemyEntity::OnBackComplete() {
  // The player may have backed out while it lay dying.
  if (fightSerial != FightManager::Instance().Serial()) return;
  FightManager::Instance().EndFight(true);
  ShowVictory();
}

}  // namespace ink

/*
 * Sets up a summon from the row for its id and level, registers it and plays its entrance, then
 * lets each attack be either a skill or a normal shot. Both id and level must be set before
 * InitEntity runs.
 */
#include "battle/units/summon_entity.h"

#include "battle/animation/hero_anims.h"
#include "battle/entity_manager.h"

namespace ink {

void SummonEntity::InitEntity() {
  FriendlyEntity::InitEntity();
  summonVO = &Row(SummonModel::Instance().GetSummonByIdLevel(id, level));
  InitFromRow(*summonVO);
  SetStateType(State::Move);
  EntityManager::Instance().summonsEntityList.emplace_back(this);
  heroAnim->PlayAppear();
}

void SummonEntity::Deregister() { Leave(EntityManager::Instance().summonsEntityList, this); }

void SummonEntity::AttackAction() {
  EntityBase::AttackAction();
  BeginsSkill() ? SkillAttack(skillEffect) : NormalAttack(atkScope, delayTime);
}

void SummonEntity::NewSkill() {
  if (!CanLaunch()) return;
  Play(skillEffect);
  // Without a skill projectile, the skill shows its effect and launches nothing.
  if (skillArrows != nullptr) Aim(*skillArrows, SkillPoint, kSkillShotSpeed, splash).Init();
}

}  // namespace ink

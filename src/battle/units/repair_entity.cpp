/*
 * Switches the unit between mending the headquarters and fighting. FindTarget makes the choice,
 * Move adjusts the reach to it, and AttackAction turns the same attack value into healing or
 * damage.
 */
#include "battle/units/repair_entity.h"

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/units/stronghold_entity.h"

namespace ink {

void RepairEntity::InitEntity() {
  DrawnEntity::InitEntity();
  atkScopeBase = atkScope;
  SetStateType(State::Move);
  EntityManager::Instance().repairEntityList.emplace_back(this);
}

void RepairEntity::Deregister() { Leave(EntityManager::Instance().repairEntityList, this); }

void RepairEntity::FindTarget() {
  StrongholdEntity& headquarters = *EntityManager::Instance().strongHold;
  // The distance is measured from the world origin, where the headquarters stands in a normal
  // fight.
  const bool needed = headquarters.hpValue < headquarters.maxHpValue && SquaredLength(Position()) < findScope;
  if (FightManager::Instance().isFightBouns || !needed) return FriendlyEntity::FindTarget();
  target = headquarters;
}

bool RepairEntity::FinishesMending() {
  // Reads the target unchecked, so callers need one; Move makes sure of it first.
  if (!target->IsHeadquarters() || target->hpValue < target->maxHpValue) return false;
  SetStateType(State::Idle);
  FindTarget();
  return true;
}

void RepairEntity::Move() {
  constexpr float kMendingReach = 5;
  if (!HasTarget()) return FindTarget();
  if (FinishesMending()) return;
  // Computed from the saved base each time, so the bonus can't pile up: a base of 4 gives 9 at the
  // headquarters and 4 elsewhere.
  atkScope = atkScopeBase + (target->IsHeadquarters() ? kMendingReach : 0);
  EntityBase::Move();
}

void RepairEntity::AttackAction() {
  EntityBase::AttackAction();
  if (FinishesMending()) return;
  target->IsHeadquarters() ? target->GetReHP(atkValue) : target->GetHit(atkValue);
}

}  // namespace ink

/*
 * Runs a mine from its registration to its single blast. Idle watches for a foe within the trigger
 * radius and calls Death, which deals the damage through AttackAction and then starts the removal.
 * The node outlives the hidden model by a second so that the effect can finish.
 */
#include "battle/units/mines_entity.h"

#include "battle/audio_base.h"
#include "battle/fight_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/unit_search.h"
#include "platform/render/model_view.h"

namespace ink {

void MinesEntity::InitEntity() {
  DrawnEntity::InitEntity();
  atkScope = Square(static_cast<float>(splash));
  EntityManager::Instance().minesEntityList.emplace_back(this);
}

void MinesEntity::OnDestroyed() { Leave(EntityManager::Instance().minesEntityList, this); }

void MinesEntity::Idle() {
  constexpr float kTriggerRadius = 3;
  // After the blast or once removal has begun, the mine must not trigger again.
  if (isBoom || isD) return;
  const EntityManager& units = EntityManager::Instance();
  const auto isNear = [this](const auto& foe) {
    return foe && SquaredDistance(Position(), foe->Position()) < Square(kTriggerRadius);
  };
  const bool facesBoss = FightManager::Instance().isFightBouns && units.enemyBoss;
  // While a bonus boss is present, it alone can set off the mine.
  if (facesBoss ? isNear(units.enemyBoss) : std::ranges::any_of(units.enemyEntitieList, isNear)) Death();
}

void MinesEntity::Death() {
  isBoom = true;
  Play(deadEffect);
  AttackAction();
  Disappear(false, 1);
}

void MinesEntity::AttackAction() {
  const EntityManager& units = EntityManager::Instance();
  // The boss is hit wherever it stands, while listed enemies must be inside the splash radius: a
  // splash of 4 reaches squared distances below 16.
  if (FightManager::Instance().isFightBouns && units.enemyBoss) units.enemyBoss->GetHit(atkValueBase);
  PlaySound("Sound/explosion");
  Victims().Within(units.enemyEntitieList, Position(), static_cast<float>(splash)).Hit(atkValueBase);
}

void MinesEntity::LeaveField() {
  // Its blast has to play out first.
  if (auto* mesh = GetNode().GetInChildren<ModelView>()) mesh->SetEnabled(false);
  GetNode().DestroyAfter(1);
}

}  // namespace ink

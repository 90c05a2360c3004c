/*
 * Runs a bomb from aim mark to explosion. The first frame starts the fall and a timer of the same
 * length, whose end swaps the marks for the explosion and calls the subclass's Blast. One kind
 * hits by a share of hit points, the other by a fixed amount, and restores the canvas a second
 * later.
 */
#include "battle/skills/strikes.h"

#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "battle/skills/hazards.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/unit_search.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/tween/tween.h"
#include "store/tasks/task_model.h"

namespace ink {

void Strike::OnFirstFrame() {
  // Must outlast the fall and whatever Blast delays: a nuke needs 1 second to fall and 1 more
  // until PlayVoide.
  GetNode().DestroyAfter(8);
  nukeExplosion->Stop();
  nukeExplosion->SetActive(false);
  ShowAim(true);
  Tween::MoveY(*nukeObj, 0, fallSeconds).Eased(Ease::InQuart);
  CallAfter(fallSeconds, &Strike::Land);
}

void Strike::ShowAim(bool shown) const {
  nukeObj->SetActive(shown);
  AimAnim->SetActive(shown);
  aimParticle->SetActive(shown);
  shown ? aimParticle->Play() : aimParticle->Stop();
}

void Strike::Land() {
  ShowAim(false);
  nukeExplosion->SetActive(true);
  nukeExplosion->Play();
  FightView::Instance()->ShakeMainCam();
  Blast();
}

// Per cent becomes a share: 25 gives 0.25.
void BombingArea::Blast() { BlastBothArmies(point, value / 100); }

void Nuke::OnFirstFrame() {
  FightView::Instance()->StopCanvas(false);
  Strike::OnFirstFrame();
}

void Nuke::Blast() {
  constexpr double kDamage = 10000;
  constexpr float kRadius = 50;
  const EntityManager& units = EntityManager::Instance();
  // The boss registers as enemyBoss and not in the enemy list, so it is hit separately, at any
  // distance.
  if (FightManager::Instance().isFightBouns && units.enemyBoss) units.enemyBoss->GetHit(kDamage);
  Victims().Within(units.enemyEntitieList, point, kRadius).Hit(kDamage);
  CallAfter(1, &Nuke::PlayVoide);
  TaskModel::GetInstance().AddTaskCount(TaskType::UseNuke, 1, true);
}

void Nuke::PlayVoide() {
  FightView::Instance()->StopCanvas(true);
  // The first nuke only sets the flag and costs nothing from the count.
  if (GameData::NuclearFirst() == 0) {
    GameData::SetNuclearFirst(1);
  } else if (StoreData::NukeCount() > 0) {
    StoreData::SetNukeCount(StoreData::NukeCount() - 1);
  }
  FightView::Instance()->ShowUnke();
}

}  // namespace ink

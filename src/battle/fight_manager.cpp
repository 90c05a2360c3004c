/*
 * Sets up the shared state of a fight and takes it down again. Each Init method readies the
 * stronghold, calls Prepare() to clear what the last fight left, and then sets its own wave total
 * and kind. That order matters, because Prepare() resets the kind flags and disarms the scene
 * skill. EndFight() leaves the kind flags and coinCountTime as they are for its callers to read
 * afterwards.
 */
#include "battle/fight_manager.h"

#include "battle/entity_manager.h"
#include "battle/field/defence_boxes.h"
#include "battle/fight_view.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/mines_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/stone_entity.h"
#include "battle/units/stronghold_entity.h"
#include "battle/units/summon_entity.h"
#include "core/pool_manager.h"
#include "data/levels/level_models.h"
#include "sdk/ab_test.h"
#include "sdk/zo_manager.h"

namespace ink {

namespace {

/// Visits the living units of a list from its last entry to its first, with each one's index.
template <class Unit, class Visit>
void Backwards(Units<Unit> snapshot, Visit visit) {
  // The list is taken by value, so a visit that removes its unit from the manager's list does not
  // shift the indices.
  for (int index = static_cast<int>(snapshot.size()) - 1; index >= 0; --index) {
    if (snapshot[index] && !snapshot[index]->IsDead()) visit(*snapshot[index], index);
  }
}

}  // namespace

void FightManager::Prepare(std::vector<const WaveVO*> waves) {
  ++serial;
  waveList = std::move(waves);
  waveCount = 0;
  CoinValue = coinCountTime = 0;
  isFightEvent = isFightBouns = isRevive = isIronCurtain = false;
  SceneSkillManager::Instance()->Init();
  SkillManager::Instance()->ResetFactors();
}

void FightManager::InitFightLevel(int level) {
  EntityManager::Instance().strongHold->InitStro();
  Prepare(WaveModel::Instance().GetWaveListValueBysLevel(level));
  SetWaveTotal(static_cast<int>(waveList.size()));
  const int sceneSkill = Row(LevelsModel::Instance().GetLevelsById(level)).SceneSkillID;
  if (ABTest::FixedConfig().specialLevel == 1 && sceneSkill >= 1) {
    SceneSkillManager::Instance()->Init(Row(SceneSkillsModel::Instance().GetSceneSkillsByIdLevel(sceneSkill)));
  }
}

void FightManager::InitFightEvent(int level) {
  EntityManager::Instance().strongHold->InitStro();
  Prepare(WaveEventModel::Instance().GetWaveEventListValueBysLevel(level));
  // Several rows may share a level, so the last row must hold the highest one: levels 1, 1, 2, 3
  // make 3 waves, not 4.
  SetWaveTotal(waveList.empty() ? 0 : waveList.back()->level);
  isFightEvent = true;
}

void FightManager::InitFightBonus(int bonusLevel) {
  EntityManager::Instance().strongHold->InitBonus();
  Prepare({});
  SetWaveTotal(1);
  // The one wave counts as out from the start; EnemyBox spawns the boss because isBouns is false.
  waveCount = 1;
  isFightBouns = true;
  isBouns = false;
  bonusLevelId = bonusLevel;
}

void FightManager::EndFight(bool isVoc) {
  ++serial;
  EntityManager& units = EntityManager::Instance();
  // Counted before the lists are cleared below. Three troops and two mines give 5 * 0.02 = 0.1
  // seconds.
  coinCountTime = kRefundInterval * static_cast<float>(units.soldiersEntityList.size() + units.minesEntityList.size() +
                                                       units.stoneEntityList.size() + units.repairEntityList.size());

  const auto vanish = [](auto& unit, int) { unit.Disappear(); };
  // The index restarts with each list: three living troops get 4, 3 and 2, and a lone mine gets 2
  // again.
  const auto retire = [isVoc](DrawnEntity& unit, int index) { unit.Disappear(isVoc, static_cast<float>(index + 2)); };
  Backwards(units.enemyEntitiePrepareList, vanish);
  Backwards(units.soldiersEntityList, retire);
  Backwards(units.minesEntityList, retire);
  Backwards(units.stoneEntityList, retire);
  Backwards(units.repairEntityList, retire);
  Backwards(units.summonsEntityList, vanish);
  if (units.enemyBoss) units.enemyBoss->DisThis();
  FightView::Instance()->ClearArrowBox();
  units.Clear();

  InitDefences();
  // Comes after InitDefences(), so that towers it has just added are stopped too.
  TowerBox::Instance()->StopAtk();
  FightView::Instance()->ClearRT();
  // From here on EnemyBox resets itself in each frame, and an event wave still pending does
  // nothing.
  isFightStart = false;
  SceneSkillManager::Instance()->Init();
  SkillManager::Instance()->CloseSkill();
}

void ShowVictory() {
  ZOManager::Instance().ShowInterstitial();
  FightView::Instance()->OpenVictory();
  PoolManager::Instance()->Clear<EntityBase>();
}

void ShowDefeat() {
  ZOManager::Instance().ShowInterstitial();
  FightView::Instance()->OpenDefeat();
}

}  // namespace ink

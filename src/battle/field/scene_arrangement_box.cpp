/*
 * Replaces the map under its node and keeps FightManager's bornPoint and metPoint in step with it.
 * Map changes go through ChangeTo(), which drops the old map before InitBox() makes the new one.
 * InitBox() alone would add a second map and append to the points of the first.
 */
#include "battle/field/scene_arrangement_box.h"

#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"

namespace ink {

void SceneArrangementBox::ClearBox() {
  const int last = GloBalModel::Int(Enums::GlobalNum::MaxLevel);
  // With MaxLevel at 50, total level 50 still uses the current level's map, while 51 draws one at
  // random.
  const int level = GameData::TotalLevel() <= last ? GameData::CurrentLevel() : Random::Shared().Int(1, last);
  ChangeTo(LevelScenModel::Instance().GetLevelScenById(level));
}

void SceneArrangementBox::EventMap() {
  ChangeTo(LevelScenModel::Instance().GetScenById(GloBalModel::Int(Enums::GlobalNum::Event1Scene)));
}

void SceneArrangementBox::ChangeTo(const std::string& path) {
  // These refer to nodes of the old map, so they are dropped before it is destroyed.
  FightManager::Instance().bornPoint.clear();
  FightManager::Instance().metPoint = nullptr;
  for (Node* map : GetNode().Children()) map->Destroy();
  InitBox(path);
}

void SceneArrangementBox::InitBox(const std::string& path) {
  // Queued before the template check, so that a field left bare is rescanned too.
  CallAfter(0.5F, &SceneArrangementBox::UpDateScan);
  const Template* source = Template::Find("Environment/" + path);
  if (source == nullptr) return;
  Node& map = source->Make(&GetNode());
  FightManager& fight = FightManager::Instance();
  fight.metPoint = map.Find("metPoint");
  if (const Node* points = map.Find("BornPiont")) {
    fight.bornPoint.insert(fight.bornPoint.end(), points->Children().begin(), points->Children().end());
  }
  FightView::Instance()->GetGround(map);
}

void SceneArrangementBox::UpDateScan() { FightView::Instance()->RescanPaths(); }

}  // namespace ink

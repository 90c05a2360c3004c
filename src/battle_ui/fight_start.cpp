#include "battle_ui/fight_start.h"

#include "battle/field/defence_boxes.h"
#include "battle/fight_manager.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "sdk/plugin_manager.h"

namespace ink {

void StartLevelFight() {
  PluginManager::Instance().Event_LevelStarted(GameData::TotalLevel());
  FightManager::Instance().InitFightLevel(GameData::CurrentLevel());
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  canvas->homeUI->SetActive(false);
  canvas->fightUI->SetActive(true);
  canvas->fightUI->InitBtnBox();
  canvas->InitBtnbox();
  InitDefences();
}

}  // namespace ink

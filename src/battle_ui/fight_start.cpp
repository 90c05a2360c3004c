#include "battle_ui/fight_start.h"

#include "battle/field/defence_boxes.h"
#include "battle/field/scene_arrangement_box.h"
#include "battle/fight_manager.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "sdk/plugin_manager.h"

namespace ink {
namespace {

/// The event's waves are counted from its first.
constexpr int kEventStart = 0;

/// The HUD in place of the home screen, over a fight that has been prepared. The back button of a fight that was
/// paid for waits a moment, so that a tap meant for the page does not leave it.
void ShowHud(bool holdBack) {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  canvas->homeUI->SetActive(false);
  canvas->fightUI->SetActive(true);
  canvas->fightUI->InitBtnBox();
  if (holdBack) canvas->fightUI->CloseBackBtn();
  canvas->InitBtnbox();
}

}  // namespace

void StartLevelFight() {
  PluginManager::Instance().Event_LevelStarted(GameData::TotalLevel());
  FightManager::Instance().InitFightLevel(GameData::CurrentLevel());
  ShowHud(false);
  InitDefences();
}

void StartBonusFight(int bonusLevel) {
  FightManager::Instance().InitFightBonus(bonusLevel);
  ShowHud(true);
  SceneArrangementBox::Instance()->BonusMap();
  TowerBox::Instance()->ClearBox();
  AirShipBox::Instance()->ClearBox();
  PlaneBox::Instance()->ClearBox();
}

void StartEventFight() {
  FightManager::Instance().InitFightEvent(kEventStart);
  ShowHud(true);
  SceneArrangementBox::Instance()->EventMap();
  InitDefences();
}

}  // namespace ink

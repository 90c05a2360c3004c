/*
 * Readies the save on waking, and checks for a new day then and whenever the game regains focus.
 */
#include "data/save/game_data_manager.h"

#include "data/cards/card_model.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "data/save/save_repair.h"
#include "data/save/store_data.h"
#include "platform/host/device.h"
#include "store/pass/battle_pass_data.h"

namespace ink {
namespace {

void GrantStarterCards() {
  for (const int id : kStarterCards) {
    // False keeps the starter cards out of the task that counts obtained cards.
    GameData::SetCardLevel(id, 1, false);
    GameData::SetShowCardcount(id);
  }
  GameData::SetBattleCard(0, kRiflemanCard);
}

}  // namespace

void GameDataManager::ResetIfNewDay() {
  const int day = Device::Instance().localTime().DayOfMonth();
  // A new save holds 0, which is no day of the month, so its first check resets.
  if (day == GameData::LastGameDay()) return;
  GameData::SetLastGameDay(day);
  StoreData::SetFreeCardCount(GloBalModel::Int(Enums::GlobalNum::AdGachaPerDay));
  StoreData::SetFreeDiamCount(GloBalModel::Int(Enums::GlobalNum::AdGemsTimePerDay));
  StoreData::SetNormalDiamTodayBuyCount(0);
  BattlePassData::ResetTodayExpGot();
  GameData::SetShowBegin(0);
}

void GameDataManager::OnWake() {
  if (GameData::IsFirstGmae()) GrantStarterCards();
  // Comes after the grant; otherwise a first run would find the starter cards at level 0 and log
  // each as damaged.
  RepairSave();
  ResetIfNewDay();
}

void GameDataManager::OnFocus(bool focused) {
  if (focused) ResetIfNewDay();
}

}  // namespace ink

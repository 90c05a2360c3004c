/*
 * Changes the player's balances, cards and deck in the save, with the sounds, task counts and
 * signals that go with them. The Add methods read the old value, add without overflow and pass the
 * sum to the setter, so the side effects stay in one place. State that is not saved, such as the
 * balance signal, lives in Unsaved for one run.
 */
#include "data/save/game_data.h"

#include "core/audio/audio_manager.h"
#include "core/game_timer.h"
#include "core/math/saturate.h"
#include "data/cards/card_model.h"
#include "data/global_model.h"
#include "platform/storage/key_value_store.h"
#include "sdk/zo_manager.h"
#include "store/pass/battle_pass_manager.h"
#include "store/tasks/task_model.h"

namespace ink {
namespace {

/// Troop and base cards lie below it, the ink card aside.
constexpr int kFirstCommanderId = 3000;

struct Unsaved {
  Signal<> balanceChanged;
  bool isShowPower = false;
};

void ReportObtainedCard() { TaskModel::GetInstance().AddTaskCount(TaskType::ObtainCards, 1, true); }

}  // namespace

bool GameData::IsFirstGmae() {
  if (saved::Get("GmaeCount") != 0) return false;
  // Only noted: the next saving write takes it to disk, such as the starter cards that OnWake
  // grants.
  saved::Note("GmaeCount", 1);
  return true;
}

bool GameData::IsShowPower() { return PerRun<Unsaved>().isShowPower; }

void GameData::SetShowPower(bool value) { PerRun<Unsaved>().isShowPower = value; }

void GameData::SetCoin(int value) {
  // Compared before the write below, because Coin() reads the save and would then return the new
  // value.
  if (value > Coin()) {
    AudioManager::Instance().PlaySoundEffect("Sound/UI_Coin_Fly");
  } else {
    // Widened first, since the difference of two ints can overflow. An unchanged balance reports
    // 0.
    BattlePassManager::Instance().AddTaskProgress(TaskID::useCoin, SaturatedInt(std::int64_t{Coin()} - value));
  }
  saved::Set("Coin", value);
  BalanceChanged().Emit();
}

void GameData::AddCoin(std::int64_t amount) { SetCoin(SaturatedSum(Coin(), amount)); }

void GameData::SetDiam(int value) {
  if (value > Diam()) AudioManager::Instance().PlaySoundEffect("Sound/UI_Gems_Fly");
  saved::Set("Diam", value);
  BalanceChanged().Emit();
}

void GameData::AddDiam(std::int64_t amount) { SetDiam(SaturatedSum(Diam(), amount)); }

Signal<>& GameData::BalanceChanged() { return PerRun<Unsaved>().balanceChanged; }

int GameData::CardPackPrice() {
  constexpr int kFirstPrice = 100;
  constexpr std::int64_t kRise = 25;
  // After 3 packs the price is 100 + 25 * 3 = 175.
  return SaturatedSum(kFirstPrice, kRise * BuyCount());
}

bool GameData::CanBuyCard() {
  if (Coin() < CardPackPrice()) return false;
  AddCoin(-std::int64_t{CardPackPrice()});
  return true;
}

void GameData::SetCardLevel(int id, int level, bool isCount) {
  if (isCount && (id == kInkCard || id < kFirstCommanderId)) ReportObtainedCard();
  saved::Set(saved::Key("CardLevel", id), level);
}

void GameData::SetCardCount(int id, int count) {
  if (id < kFirstCommanderId) ReportObtainedCard();
  saved::Set(saved::Key("CardCount", id), count);
}

void GameData::GrantCard(int id, int copies) {
  // Three copies of a card not owned: one makes it level 1, and the other two become spare.
  if (copies > 0 && GetCardLevel(id) == 0) {
    SetCardLevel(id, 1, true);
    --copies;
  }
  if (copies > 0) SetCardCount(id, SaturatedSum(GetCardCount(id), copies));
}

void GameData::SortBattleCard() {
  int filled = 0;
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    const int card = GetBattleCard(slot);
    if (card == kNoCard) continue;
    // Without this test, a card already in its place would be written and then cleared.
    if (slot != filled) {
      SetBattleCard(filled, card);
      SetBattleCard(slot, kNoCard);
    }
    ++filled;
  }
}

void GameData::SetTreasureCount(int type, int delta) {
  saved::Set(saved::Key("TreasureCount", type), SaturatedSum(GetTreasureCount(type), delta));
}

float GameData::AddInk() { return KeyValueStore::Instance().GetFloat("AddInk"); }

void GameData::SetAddInk(float value) {
  KeyValueStore::Instance().SetFloat("AddInk", value);
  KeyValueStore::Instance().Save();
}

void GameData::SetAddInkTime(int time) {
  const int latest = SaturatedSum(GameTimer::From1970Timestamp(), GloBalModel::Int(Enums::GlobalNum::StimpackMaxTime));
  // With the clock at 1000 and a maximum of 600, a time of 2000 becomes 1600.
  saved::Set("AddInkTime", std::min(time, latest));
}

void GameData::SetVideoForDiamCount(int value) {
  constexpr int kMostVideos = 5;
  saved::Set("VideoForDiamCount", std::min(value, kMostVideos));
  if (ZOManager* sdk = ZOManager::Find()) sdk->CheckCanShowPush();
}

}  // namespace ink

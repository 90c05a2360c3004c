#include "data/save/save_repair.h"

#include <fmt/core.h>

#include <limits>

#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/save/game_data.h"
#include "platform/base/log.h"

namespace ink {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

void Replace(std::string_view key, int value) {
  Log::Warning(fmt::format("The saved {} of {} cannot be played with, and becomes {}", key, saved::Get(key), value));
  saved::Set(key, value);
}

/// A key that was never written keeps its default.
void KeepWithin(std::string_view key, int least, int most = kNoLimit) {
  const int value = saved::Get(key, least);
  if (value < least || value > most) Replace(key, std::clamp(value, least, most));
}

/// The tables of troop and base cards settle a level that is too high when it is looked up.
void RepairCards() {
  for (const int id : CardModel::Instance().GetCardId()) {
    KeepWithin(saved::Key("CardLevel", id), 0);
    KeepWithin(saved::Key("CardCount", id), 0);
  }
  for (const int id : kStarterCards) {
    if (GameData::GetCardLevel(id) == 0) Replace(saved::Key("CardLevel", id), 1);
  }

  int topLevel = 0;
  for (const CommanderUpgradeVO& row : CommanderUpgradeModel::Instance().Rows())
    topLevel = std::max(topLevel, row.Level);
  for (const int id : CommonderModel::Instance().GetCommonderId()) {
    KeepWithin(saved::Key("CardLevel", id), 0, topLevel);
    KeepWithin(saved::Key("CardCount", id), 0);
  }
}

void RepairDeck() {
  const CardModel& cards = CardModel::Instance();
  bool isEmpty = true;
  for (int slot = 0; slot < GameData::kDeckSlots; ++slot) {
    const int card = GameData::GetBattleCard(slot);
    if (cards.IsTroop(card)) {
      isEmpty = false;
    } else if (card != kNoCard) {
      Replace(saved::Key("BattleCard", slot), kNoCard);
    }
  }
  // An empty deck is refilled with the card last taken out.
  if (isEmpty && !cards.IsTroop(GameData::DefaultHole())) Replace("DefaultHole", kRiflemanCard);

  const int hero = GameData::HeroBattleCard();
  if (hero != kNoCard && CommonderModel::Instance().GetCommonderById(hero) == nullptr)
    Replace("HeroBattleCard", kNoCard);
}

}  // namespace

void RepairSave() {
  constexpr int kFarthestLevel = 1'000'000'000;  // leaves room to go on counting
  for (const char* key : {"CurrentLevel", "TotalLevel"}) KeepWithin(key, 1, kFarthestLevel);
  for (const char* key : {"Coin", "Diam", "BuyCount", "BattlePassExp"}) KeepWithin(key, 0);
  RepairCards();
  RepairDeck();
}

}  // namespace ink

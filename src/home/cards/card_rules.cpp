/*
 * Answers, from the card tables and the save, whether a card can be found yet, what its next level
 * costs and whether it asks for attention. Commanders take their costs from lists indexed by
 * rarity in a row shared by level, other cards from a row of their own. A missing row or list
 * entry turns into kNoUpgrade, which callers must test before comparing copies.
 */
#include "home/cards/card_rules.h"

#include <algorithm>

#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/cards/commander_models.h"
#include "data/draws/pool_models.h"
#include "data/save/game_data.h"

namespace ink {
namespace {

int Entry(const std::vector<int>& values, int rarity) {
  // A negative rarity reads the first entry, and one past the end gives kNoUpgrade: with four
  // values, rarity 4 has no entry.
  const auto index = static_cast<std::size_t>(std::max(rarity, 0));
  return index < values.size() ? values[index] : kNoUpgrade;
}

int CopyCost(int id, int level) {
  if (CardModel::Instance().IsTroop(id)) {
    const TroopCardUpgradeVO* row = TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, level);
    return row != nullptr ? row->CardLevelupRequires : kNoUpgrade;
  }
  // Every id that is not a troop's is looked up here, ink included.
  const BaseCardUpgradeVO* row = BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(id, level);
  return row != nullptr ? row->CardLevelupRequires : kNoUpgrade;
}

}  // namespace

int CardRules::LockLevel(int id) {
  int level = 0;
  if (CardModel::Instance().IsTroop(id)) {
    if (const CardVO* card = CardModel::Instance().GetCardById(id)) level = card->Unlock;
  } else {
    level = BuyBoxModel::Instance().GetLockLevelById(id);
  }
  // With 61 in place of 0, a player at level 60 still finds the card locked, since 60 < 61.
  return level == 0 ? kNeverUnlocked : level;
}

bool CardRules::IsLockedByLevel(int id) { return GameData::CurrentLevel() < LockLevel(id); }

bool CardRules::WantsLook(int id) {
  const int level = GameData::GetCardLevel(id);
  const int cost = CopyCost(id, level);
  const bool canUpgrade = cost != kNoUpgrade && GameData::GetCardCount(id) >= cost;
  // The second half needs a level other than 0, so a card not owned does not ask for attention
  // merely because it was never looked at.
  return canUpgrade || (level != 0 && GameData::GetShowCardcount(id) == 0);
}

bool CardRules::CommanderWantsLook(int id) {
  const CommonderVO* commander = CommonderModel::Instance().GetCommonderById(id);
  if (commander == nullptr) return false;
  const int level = GameData::GetCardLevel(id);
  const CommanderUpgradeVO* row = CommanderRow(level);
  const int cost = CommanderCopyCost(*commander, row);
  const bool canUpgrade = cost != kNoUpgrade && GameData::GetCardCount(id) >= cost &&
                          GameData::Coin() >= CommanderCoinCost(*commander, row);
  return canUpgrade || (level != 0 && GameData::GetShowCardcount(id) == 0);
}

const CommanderUpgradeVO* CardRules::CommanderRow(int level) {
  const CommanderUpgradeModel& upgrades = CommanderUpgradeModel::Instance();
  if (const CommanderUpgradeVO* row = upgrades.GetCommanderUpgradeByIdLevel(level)) return row;
  // The address points into the model's own rows, so the caller does not own it.
  return upgrades.Rows().empty() ? nullptr : &upgrades.Rows().back();
}

int CardRules::CommanderCopyCost(const CommonderVO& commander, const CommanderUpgradeVO* row) {
  return row != nullptr ? Entry(row->CardCost, commander.CardRarity) : kNoUpgrade;
}

int CardRules::CommanderCoinCost(const CommonderVO& commander, const CommanderUpgradeVO* row) {
  // A missing entry comes back as kNoUpgrade, and the clamp keeps it from becoming a negative
  // price. Whether an upgrade exists is told by the copy cost alone.
  return row != nullptr ? std::max(Entry(row->CoinCost, commander.CardRarity), 0) : 0;
}

}  // namespace ink

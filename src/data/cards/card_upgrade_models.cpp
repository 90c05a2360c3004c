/*
 * Finds a card's row for a level in either upgrade table, through one shared template.
 */
#include "data/cards/card_upgrade_models.h"

#include "data/save/game_data.h"

namespace ink {
namespace {

template <class Record>
const Record* RowOrLast(const Table<Record>& table, int id, int level) {
  if (const Record* row = table.First(&Record::CardId, id, &Record::CardLevel, level)) return row;
  // The last row is known by its kNoUpgrade mark, not by its position or level.
  const Record* last = table.First(&Record::CardId, id, &Record::CardLevelupRequires, kNoUpgrade);
  // If the last row has level 10, asking for 12 saves 10. A missing level below 10 gives the same
  // row but leaves the save alone.
  if (last != nullptr && level > last->CardLevel) GameData::SetCardLevel(id, last->CardLevel, true);
  return last;
}

}  // namespace

BaseCardUpgradeModel::BaseCardUpgradeModel() : Table("Doc/BaseCardUpgrade") {}

const BaseCardUpgradeVO* BaseCardUpgradeModel::GetBaseCardUpgradeByIdLevel(int id, int level) const {
  return RowOrLast(*this, id, level);
}

TroopCardUpgradeModel::TroopCardUpgradeModel() : Table("Doc/TroopCardUpgrade") {}

const TroopCardUpgradeVO* TroopCardUpgradeModel::GetTroopCardUpgradeByIdLevel(int id, int level) const {
  return RowOrLast(*this, id, level);
}

}  // namespace ink

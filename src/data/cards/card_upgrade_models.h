// What a card is at each of its levels. Level 0 is a card that the player does not own yet.
#pragma once

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

/// The `CardLevelupRequires` of a card's last level.
inline constexpr int kNoUpgrade = -1;

/// The headquarters, a fixed defence or the ink card at one level.
struct BaseCardUpgradeVO {
  int Id = 0;
  int CardId = 0;
  int CardLevel = 0;
  int CardLevelupRequires = 0;  ///< spare copies for the next level
  int CardHP = 0;
  int CardAtk = 0;
  float CardAtkSpd = 0;  ///< seconds between attacks
  int CardRange = 0;
  float HurtRange = 0;
  int UnitAmount = 0;  ///< how many stand on the field
  int InkVolume = 0;
  float InkRegenration = 0;
  int Power = 0;

  INK_COLUMNS(Id, CardId, CardLevel, CardLevelupRequires, CardHP, CardAtk, CardAtkSpd, CardRange, HurtRange, UnitAmount,
              InkVolume, InkRegenration, Power)
};

/// A troop at one level.
struct TroopCardUpgradeVO {
  int Id = 0;
  int CardId = 0;
  int CardLevel = 0;
  int CardLevelupRequires = 0;  ///< spare copies for the next level
  float CardHP = 0;
  int CardAtk = 0;
  float CardAtkSpd = 0;  ///< seconds between attacks
  float CardRange = 0;
  float MoveSpeed = 0;   ///< tens of units a second
  float InkConsume = 0;  ///< for each troop placed
  int SearchRange = 0;   ///< of mines and repairers
  int HurtRange = 0;     ///< splash radius, if above 0
  int UnitType = 0;
  int Power = 0;

  INK_COLUMNS(Id, CardId, CardLevel, CardLevelupRequires, CardHP, CardAtk, CardAtkSpd, CardRange, MoveSpeed, InkConsume,
              SearchRange, HurtRange, UnitType, Power)
};

/// The levels of the base cards.
class BaseCardUpgradeModel : public Singleton<BaseCardUpgradeModel>, public Table<BaseCardUpgradeVO> {
 public:
  BaseCardUpgradeModel();
  /// A level without a row gives the card's last row; asking above that row also lowers the saved level to it.
  const BaseCardUpgradeVO* GetBaseCardUpgradeByIdLevel(int id, int level) const;
};

/// The levels of the troop cards.
class TroopCardUpgradeModel : public Singleton<TroopCardUpgradeModel>, public Table<TroopCardUpgradeVO> {
 public:
  TroopCardUpgradeModel();
  /// Falls back on the last row as the base cards do.
  const TroopCardUpgradeVO* GetTroopCardUpgradeByIdLevel(int id, int level) const;
};

}  // namespace ink

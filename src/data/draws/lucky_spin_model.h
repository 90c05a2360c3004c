#pragma once

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

/// A prize of the lucky wheel.
struct LuckySpinVo {
  int Group = 0;      ///< the day's set of prizes, from 1
  int AwardType = 0;  ///< 1 gems, 2 coins, 3 a card
  int Number = 0;     ///< gems, times the level's coins, or copies
  int CardId = 0;
  std::string CardName;  ///< text key
  std::string NameCN;
  std::string IconName;
  int CardRarity = 0;
  float Weight = 0;

  INK_COLUMNS(Group, AwardType, Number, CardId, CardName, NameCN, IconName, CardRarity, Weight)
};

/// The wheel's prizes for each day, and whether a free spin is due.
class LuckySpinModel : public Singleton<LuckySpinModel>, public Table<LuckySpinVo> {
 public:
  using Prizes = std::vector<const LuckySpinVo*>;

  static bool CheckLuckySpinRed();
  /// Reads the time of the next free spin anew, after the wheel has changed it.
  static void UpgradeRedPointTime();
  static Prizes GetListCopy(const Prizes& list) { return list; }

  LuckySpinModel();

  /// The groups take turns, day by day.
  Prizes GetLuckySpinList(int day) const;
  const std::map<int, Prizes>& Dic() const { return _dic; }

 private:
  std::map<int, Prizes> _dic;
  int ModelFreeSpinTime = -1;
};

}  // namespace ink

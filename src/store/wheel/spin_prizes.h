#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/draws/lucky_spin_model.h"

namespace ink {

/// The lucky wheel's prizes as its rules see them, apart from the screen: their order round the wheel, the slices
/// that remove mode has taken off, the draw and the payout. The day's rows are copied, so that nothing done to a
/// wheel's prizes reaches the table's shared rows.
struct SpinPrizes {
  enum AwardType { kGems = 1, kCoins = 2, kCard = 3 };
  /// A free spin never gives a prize of this rarity while the wheel has any other prize to give.
  static constexpr int kFreeSpinBarredRarity = 3;

  /// The day's rows laid round the wheel: rows 0 and 6, 2 and 8, 4 and 10 change places, so that the prizes that
  /// the table lists side by side do not all sit side by side.
  static std::vector<LuckySpinVo> WheelOrder(const LuckySpinModel::Prizes& day);

  /// The slices taken off, from their saved text: "-3-7" holds 3 and 7.
  static std::vector<int> ParseRemoved(std::string_view text);

  /// A weight for each slice: 0 for one taken off, and on a free spin 0 for the barred rarity unless nothing else
  /// has weight. When no slice that is left has weight, those left count as equal.
  static std::vector<float> Weights(const std::vector<LuckySpinVo>& list, const std::vector<int>& removed,
                                    bool freeSpin);
  /// Draws an index of `list` by the weights above; 0 for an empty list.
  static int Draw(const std::vector<LuckySpinVo>& list, const std::vector<int>& removed, bool freeSpin);

  /// The slice's place counted round the wheel: the slices below it that are still on.
  static int VisiblePosition(int index, const std::vector<int>& removed);

  /// What a coin prize pays at the current level.
  static int Coins(const LuckySpinVo& prize);
  /// Grants the prize and answers the amount that its reveal shows: gems, coins or copies. Saves at once.
  static int Pay(const LuckySpinVo& prize);
};

}  // namespace ink

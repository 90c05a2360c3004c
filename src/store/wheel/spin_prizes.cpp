/*
 * Works out a spin from plain lists. The day's rows are copied into wheel order, the saved text
 * becomes a list of removed indexes, both pass through the weights into the draw, and the payout
 * grants the drawn row. Removed and drawn indexes count positions in the list that is passed in,
 * so one ordering has to serve for all of them.
 */
#include "store/wheel/spin_prizes.h"

#include <algorithm>
#include <charconv>

#include "core/math/saturate.h"
#include "data/draws/weight_random.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "platform/base/log.h"

namespace ink {
namespace {

/// Rows that trade places with the row this far round the wheel.
constexpr int kSwapDistance = 6;

bool Contains(const std::vector<int>& removed, int index) { return std::ranges::find(removed, index) != removed.end(); }

}  // namespace

std::vector<LuckySpinVo> SpinPrizes::WheelOrder(const LuckySpinModel::Prizes& day) {
  std::vector<LuckySpinVo> list;
  list.reserve(day.size());
  for (const LuckySpinVo* row : day) list.push_back(*row);
  const int count = static_cast<int>(list.size());
  // With 12 rows, i takes 0, 2 and 4. The second bound keeps the partner inside a shorter list:
  // with 8 rows only 0 and 6 trade, as 2 would need a row 8.
  for (int i = 0; i < count / 2 && i + kSwapDistance < count; i += 2) std::swap(list[i], list[i + kSwapDistance]);
  return list;
}

std::vector<int> SpinPrizes::ParseRemoved(std::string_view text) {
  std::vector<int> removed;
  while (!text.empty()) {
    const std::size_t dash = text.find('-');
    const std::string_view piece = text.substr(0, dash);
    int index = 0;
    // The leading dash of "-3-7" gives an empty first piece, which is skipped, as is a piece that
    // starts with no number or overflows an int. Duplicates and indexes beyond the wheel are kept.
    if (!piece.empty() && std::from_chars(piece.data(), piece.data() + piece.size(), index).ec == std::errc{}) {
      removed.push_back(index);
    }
    if (dash == std::string_view::npos) break;
    text.remove_prefix(dash + 1);
  }
  return removed;
}

std::vector<float> SpinPrizes::Weights(const std::vector<LuckySpinVo>& list, const std::vector<int>& removed,
                                       bool freeSpin) {
  std::vector<float> weights;
  weights.reserve(list.size());
  for (int i = 0; i < static_cast<int>(list.size()); ++i) weights.push_back(Contains(removed, i) ? 0 : list[i].Weight);
  if (freeSpin) {
    int barred = 0;
    int weighted = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (weights[i] == 0) continue;
      ++weighted;
      if (list[i].CardRarity == kFreeSpinBarredRarity) ++barred;
    }
    // Equal counts mean that the barred rarity holds all the weight left, so it stays in the draw:
    // weights 0, 5, 0 with the 5 barred give 1 and 1.
    if (barred != weighted) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].CardRarity == kFreeSpinBarredRarity) weights[i] = 0;
      }
    }
  }
  // A draw over nothing but zeros would be even over every slice, those taken off included.
  if (std::ranges::all_of(weights, [](float weight) { return weight <= 0; })) {
    // With four slices and 1 removed this gives 1, 0, 1, 1. If all are removed the weights stay
    // zero.
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) weights[i] = Contains(removed, i) ? 0 : 1;
  }
  return weights;
}

int SpinPrizes::Draw(const std::vector<LuckySpinVo>& list, const std::vector<int>& removed, bool freeSpin) {
  if (list.empty()) {
    Log::Error("错误的list长度");
    return 0;
  }
  std::vector<float> weights = Weights(list, removed, freeSpin);
  return std::max(WeightRandom(weights).Next(), 0);
}

// With 3 and 7 removed, index 5 stands at position 4: of 0 to 4 only 3 is missing.
int SpinPrizes::VisiblePosition(int index, const std::vector<int>& removed) {
  int position = 0;
  for (int below = 0; below < index; ++below) {
    if (!Contains(removed, below)) ++position;
  }
  return position;
}

int SpinPrizes::Coins(const LuckySpinVo& prize) {
  const LevelVO* level = LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel());
  // The product is taken in 64 bits and then saturated, so a large prize cannot wrap round.
  // Without a row for the current level the prize is worth 0.
  return SaturatedInt(std::int64_t{level != nullptr ? level->Coin : 0} * prize.Number);
}

int SpinPrizes::Pay(const LuckySpinVo& prize) {
  switch (prize.AwardType) {
    case kCard:
      GameData::GrantCard(prize.CardId, prize.Number);
      return prize.Number;
    case kCoins: {
      const int coins = Coins(prize);
      GameData::AddCoin(coins);
      return coins;
    }
    case kGems:
      GameData::AddDiam(prize.Number);
      return prize.Number;
    // An unknown type grants nothing and reports 0.
    default:
      Log::Error("错误的awardType");
      return 0;
  }
}

}  // namespace ink

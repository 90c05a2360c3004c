// The lucky wheel's spins: for gems, free and by video. Each pays the prize that it draws.
#include <map>

#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "store/wheel/lucky_spin_panel.h"
#include "support/purchase_table.h"

namespace ink {
namespace {

constexpr int kLevel = 12;
constexpr int kGemPrice = 20;
/// A free spin that is not due for years, so that the gem and video buttons show.
constexpr int kFreeSpinLater = 2'000'000'000;

/// The spin's count and its price, and the prize that the open wheel says it drew.
PurchaseCase::Drawn SpinPaid(int price) {
  const std::vector<Node*> pages = Driver::FindAll("LuckSpinPanel");
  if (pages.empty()) return {};
  const LuckySpinPanel& page = pages.front()->Require<LuckySpinPanel>();
  if (!page.Paid()) return {};
  const LuckySpinVo& prize = *page.Paid();
  std::map<std::string, int> goods{{"SpinedTimes", 1}, {"Diam", -price}};
  int cards = 0;
  constexpr int kGems = 1;
  constexpr int kCoins = 2;
  constexpr int kCard = 3;
  switch (prize.AwardType) {
    case kGems:
      goods["Diam"] += prize.Number;
      break;
    case kCoins:
      goods["Coin"] += LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel())->Coin * prize.Number;
      break;
    case kCard:
      cards = prize.Number;
      break;
    default:
      break;
  }
  std::erase_if(goods, [](const auto& each) { return each.second == 0; });
  return {{goods.begin(), goods.end()}, cards};
}

}  // namespace

INK_PURCHASE_ROWS(WheelRows) {
  return {
      PurchaseCase{.name = "wheel_gem_spin",
                   .save = {{"CurrentLevel", kLevel}, {"FreeLuckySpinTime", kFreeSpinLater}},
                   .open = {"luckySpinBtn"},
                   .button = "startBtn",
                   .pay = PurchaseCase::Pay::Gems,
                   .price = kGemPrice,
                   .drawn = [] { return SpinPaid(kGemPrice); }},
      PurchaseCase{.name = "wheel_free_spin",
                   .save = {{"CurrentLevel", kLevel}},
                   .open = {"luckySpinBtn"},
                   .button = "freeBtn",
                   .pay = PurchaseCase::Pay::Free,
                   .moving = {"FreeLuckySpinTime"},
                   .drawn = [] { return SpinPaid(0); }},
      PurchaseCase{.name = "wheel_video_spin",
                   .save = {{"CurrentLevel", kLevel}, {"FreeLuckySpinTime", kFreeSpinLater}},
                   .open = {"luckySpinBtn"},
                   .button = "videoBtn",
                   .pay = PurchaseCase::Pay::Video,
                   .moving = {"FreeLuckySpinTime"},
                   .drawn = [] { return SpinPaid(0); }},
  };
}

}  // namespace ink

// The supply crates and the offer pop-ups outside the store.
#include "support/purchase_table.h"

namespace ink {
namespace {

/// A crate that waits far into the future, so that only gems or a video open it.
constexpr int kLocked = 2000000000;

}  // namespace

// The purchase test writes save into the store before it boots, taps each control of open in
// order, then taps button. The goods are changes counted from just before that last tap, not final
// amounts, so a price stands among them as a negative number. A key listed in moving may change by
// any amount, which suits clocks and a crate's own gems. Cards are compared as one sum, whichever
// card was drawn.
INK_PURCHASE_ROWS(OffersRows) {
  using Pay = PurchaseCase::Pay;
  // In coin_offer_middle_pack_first the save names no Diam, so the test gives 60 + 37 = 97 gems to
  // the paid run and 59 to the refused one. The paid run must end with 37 gems, 500 + 3600 = 4100
  // coins and a count of 1. Some offers take several videos, and each row starts at one step: the
  // large coin pack's first video only moves gold_mfzsCount from 0 to 1, and the second takes it
  // back to 0 and pays 1000 coins. VideoForDiamCount needs no entry in goods, because the test
  // leaves it out of the comparison.
  return {
      PurchaseCase{.name = "crate_open_when_ready",
                   .save = {{"CurrentLevel", 12}, {"TreasureCount1", 1}},
                   .open = {"normalTreasure"},
                   .button = "OpenBtn",
                   .pay = Pay::Free,
                   .goods = {{"TreasureCount1", -1}},
                   .cards = 1,
                   .moving = {"Diam", "TreasureTime1"}},
      PurchaseCase{.name = "prime_crate_by_video",
                   .save = {{"CurrentLevel", 12}, {"TreasureCount2", 1}, {"TreasureTime2", kLocked}},
                   .open = {"maxTreasure"},
                   .button = "SpeedBtn",
                   .goods = {{"TreasureCount2", -1}},
                   // The first of its three cards; the draw saves each of the others as it is shown.
                   .cards = 1,
                   .moving = {"Diam", "TreasureTime2"}},
      PurchaseCase{.name = "ink_boost_for_gems",
                   .save = {{"CurrentLevel", 12}},
                   .open = {"addInkButton"},
                   .button = "diamBtn",
                   .pay = Pay::Gems,
                   .price = 20,
                   .goods = {{"Diam", -20}},
                   .moving = {"AddInkTime"}},
      PurchaseCase{.name = "ink_boost_by_video",
                   .save = {{"CurrentLevel", 12}},
                   .open = {"addInkButton"},
                   .button = "freeBtn",
                   .moving = {"AddInkTime"}},
      PurchaseCase{.name = "coin_offer_middle_pack_first",
                   .save = {{"CurrentLevel", 12}, {"Coin", 500}},
                   .open = {"coinAdd"},
                   .button = "diamBtn",
                   .pay = Pay::Gems,
                   .price = 60,
                   .goods = {{"Diam", -60}, {"Coin", 3600}, {"NormalCoinBuyCount", 1}}},
      PurchaseCase{.name = "coin_offer_large_pack_first_video",
                   .save = {{"CurrentLevel", 12}},
                   .open = {"coinAdd"},
                   .button = "freeBtn",
                   .goods = {{"gold_mfzsCount", 1}}},
      PurchaseCase{.name = "coin_offer_large_pack_second_video",
                   .save = {{"CurrentLevel", 12}, {"Coin", 500}, {"gold_mfzsCount", 1}, {"MaxCoinBuyCount", 1}},
                   .open = {"coinAdd"},
                   .button = "freeBtn",
                   .goods = {{"gold_mfzsCount", -1}, {"Coin", 1000}}},
      PurchaseCase{.name = "gem_offer_first_pack",
                   .save = {{"CurrentLevel", 12}},
                   .open = {"diamAdd"},
                   .button = "freeBtn",
                   .goods = {{"Diam", 40}, {"NormalDiamBuyCount", 1}, {"NormalDiamTodayBuyCount", 1}}},
      PurchaseCase{.name = "free_coin_parachute",
                   .save = {{"CurrentLevel", 12}, {"Coin", 10}, {"BuyCount", 2}},
                   .button = "ClickedBtn",
                   .goods = {{"Coin", 300}},
                   .moving = {"FreeCoinTime"}},
      PurchaseCase{.name = "five_videos_reward",
                   .save = {{"CurrentLevel", 12}, {"VideoForDiamCount", 5}},
                   .button = "VideoForDiamPop/okBtn",
                   .pay = Pay::Free,
                   .goods = {{"Diam", 50}}},
      PurchaseCase{.name = "beginner_pack_third_video",
                   .save = {{"CurrentLevel", 26}, {"Coin", 500}, {"skin_mfzsCount", 2}},
                   .button = "BeginPackPop/BuyBtn",
                   .goods = {{"skin_mfzsCount", 1}, {"skin_mfzs", 1}, {"Diam", 100}, {"Coin", 2000}},
                   .cards = 1},
  };
}

}  // namespace ink

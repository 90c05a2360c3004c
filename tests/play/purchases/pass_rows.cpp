// The battle pass's claims: a level's free reward, its reward for a video, the gift box of three tasks and the
// experience video.
#include "support/purchase_table.h"

namespace ink {

INK_PURCHASE_ROWS(PassRows) {
  // Level 1's rewards are 130 coins, free, and 20 gems for a video.
  const std::vector<std::string> open = {"battlePassBtn"};
  return {
      PurchaseCase{.name = "pass_free_reward",
                   .save = {{"CurrentLevel", 5}, {"Coin", 100}},
                   .open = open,
                   .button = "row0/norBtn",
                   .pay = PurchaseCase::Pay::Free,
                   .goods = {{"Coin", 130}, {"BattlePassNormalItem0", 1}},
                   .once = true},
      PurchaseCase{.name = "pass_video_reward",
                   .save = {{"CurrentLevel", 5}},
                   .open = open,
                   .button = "row0/videoBtn",
                   .pay = PurchaseCase::Pay::Video,
                   .goods = {{"Diam", 20}, {"BattlePassVideoItem0", 1}},
                   .once = true},
      PurchaseCase{.name = "pass_task_gift",
                   .save = {{"CurrentLevel", 5}, {"ZoTaskBox", 3}},
                   .open = open,
                   .button = "freeGiftBtn",
                   .pay = PurchaseCase::Pay::Free,
                   .goods = {{"ZoTaskBox", -3}},
                   .cards = 1},
      PurchaseCase{.name = "pass_exp_video",
                   .save = {{"CurrentLevel", 5}, {"BattlePassExp", 100}},
                   .open = open,
                   .button = "getExpBtn",
                   .pay = PurchaseCase::Pay::Video,
                   .goods = {{"BattlePassExp", 100}}},
  };
}

}  // namespace ink

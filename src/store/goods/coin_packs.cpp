/*
 * Sells the two coin packs and pays double on the first sale of each. The middle pack is settled
 * at once in gems, while the large one counts videos through PluginManager and pays when the count
 * is full. Stored purchase counts tell whether a bonus is still due, so both paths work out the
 * payment before they touch those counts.
 */
#include "store/goods/coin_packs.h"

#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_names.h"

namespace ink {
namespace {

constexpr const char* kMiddlePackEvent = "store_coin_pack2";

/// Coins of a pack whose first purchase pays twice.
int WithFirstBonus(int coins, bool first) { return first ? 2 * coins : coins; }

}  // namespace

bool CoinPacks::MiddleBonusAhead() { return StoreData::NormalCoinBuyCount() <= 0; }

bool CoinPacks::LargeBonusAhead() { return StoreData::MaxCoinBuyCount() <= 0; }

int CoinPacks::BuyMiddle(int price, int coins) {
  if (GameData::Diam() < price) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return 0;
  }
  GameData::AddDiam(-price);
  // For 100 coins the first sale pays 200 and later ones 100; read after the count below had gone
  // up, the bonus would be lost.
  const int paid = WithFirstBonus(coins, MiddleBonusAhead());
  StoreData::SetNormalCoinBuyCount(StoreData::NormalCoinBuyCount() + 1);
  GameData::AddCoin(paid);
  PluginManager::Instance().CustomEvent(kMiddlePackEvent);
  return paid;
}

void CoinPacks::WatchForLarge(int coins, Object* owner, std::function<void(Video, int)> answered) {
  PluginManager::Instance().Purchase(ZoVideoStr::gold_mfzs,
                                     {owner, [coins, answered = std::move(answered)](bool watched) {
                                        PluginManager& plugins = PluginManager::Instance();
                                        if (!watched) {
                                          GlobalGameTip::ShowNoAdsTip();
                                          answered(Video::Failed, 0);
                                          return;
                                        }
                                        const int videos = plugins.CoinVideoCount() + 1;
                                        // From 0, the first video stores 1 and the second makes 2,
                                        // which pays instead of being stored.
                                        if (videos < kVideosForLarge) {
                                          plugins.SetCoinVideoCount(videos);
                                          answered(Video::Counted, 0);
                                          return;
                                        }
                                        // The next large pack again needs the full number of
                                        // videos.
                                        plugins.SetCoinVideoCount(0);
                                        const int paid = WithFirstBonus(coins, LargeBonusAhead());
                                        // Serves as a flag rather than a count: LargeBonusAhead
                                        // asks only whether it is above 0.
                                        StoreData::SetMaxCoinBuyCount(1);
                                        GameData::AddCoin(paid);
                                        answered(Video::Granted, paid);
                                      }});
}

}  // namespace ink

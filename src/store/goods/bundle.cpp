/*
 * Sells a bundle for watched videos, granting coins, gems and a card draw when the last one is in.
 * Buy asks PluginManager for a video and does the rest in the answer: it raises the stored count,
 * and at kVideos it marks the bundle bought and pays. The count is kept through PluginManager, in
 * one of two counters chosen by pool.
 */
#include "store/goods/bundle.h"

#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "home/draws/get_card_panel.h"
#include "platform/storage/key_value_store.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_names.h"

namespace ink {

const Bundle Bundle::kBeginner{ZoVideoStr::skin_mfzs, Enums::GetCardType::BeginPool};
const Bundle Bundle::kCommander{ZoVideoStr::add_energy_mfzs, Enums::GetCardType::commanderPackPool};

bool Bundle::Bought() const { return PluginManager::Instance().HasPurchased(product); }

int Bundle::Videos() const {
  const PluginManager& plugins = PluginManager::Instance();
  // Any pool but BeginPool falls to the commander counter, and SetVideos must branch the same way;
  // a third bundle would need a counter of its own.
  return pool == Enums::GetCardType::BeginPool ? plugins.BeginPackVideoCount() : plugins.CommanderPackVideoCount();
}

void Bundle::SetVideos(int videos) const {
  PluginManager& plugins = PluginManager::Instance();
  if (pool == Enums::GetCardType::BeginPool) {
    plugins.SetBeginPackVideoCount(videos);
  } else {
    plugins.SetCommanderPackVideoCount(videos);
  }
}

void Bundle::Buy(int gems, int coins, Object* owner, std::function<void(Video)> answered) const {
  if (Bought()) return;
  BlockLoading::Show();
  // The answer may arrive later, so the closure holds a copy of the bundle instead of a pointer to
  // it.
  const Bundle bundle = *this;
  PluginManager::Instance().Purchase(product,
                                     {owner, [bundle, gems, coins, answered = std::move(answered)](bool watched) {
                                        BlockLoading::Hide();
                                        // A second pop-up's video may have finished the bundle meanwhile.
                                        if (bundle.Bought()) return;
                                        if (!watched) {
                                          GlobalGameTip::PurchaseFailTip();
                                          answered(Video::Failed);
                                          return;
                                        }
                                        // With 2 stored, the third video gives 3 and falls through
                                        // to the payout; the cap keeps a stored 3 from becoming 4.
                                        const int videos = std::min(bundle.Videos() + 1, kVideos);
                                        bundle.SetVideos(videos);
                                        if (videos < kVideos) {
                                          answered(Video::Counted);
                                          return;
                                        }
                                        // Marked before anything is paid, so the Bought check
                                        // above turns away a later answer.
                                        KeyValueStore::Instance().SetInt(bundle.product, 1);
                                        GlobalGameTip::PurchaseSuccessTip();
                                        GameData::AddCoin(coins);
                                        GameData::AddDiam(gems);
                                        GetCardPanel::Open(bundle.pool);
                                        answered(Video::Granted);
                                      }});
}

}  // namespace ink

// The store page's bundles: the beginner and commander packs (shared with their pop-ups), the ultimate pack, the
// ink pack, double-coin cards, nukes and no adverts. Each is paid for by videos, counted across openings.
#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/collect_effect.h"
#include "home/draws/card_draw_common.h"
#include "home/draws/mall_show_panel.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_names.h"
#include "store/goods/bundle.h"
#include "store/mall/store_ui.h"

namespace ink {
namespace {

constexpr const char* kSound = "Sound/BuyCard";
constexpr const char* kBoughtButton = "button_grayS";
constexpr const char* kOpenButton = "button_green";
constexpr int kIcons = CollectEffect::kMostIcons;

/// A pack's saved count of videos, and how many pay for it.
struct VideoCount {
  // Pointers to PluginManager's getter and setter let CountVideo and Progress serve each of the
  // four packs below without knowing which one they handle.
  int (PluginManager::*get)() const;
  void (PluginManager::*set)(int);
  int need;
  bool restarts;  ///< the count goes back to 0 when the pack is paid; else it stays full, as the pack is had once
};

constexpr VideoCount kUltimateVideos{&PluginManager::FinalPackVideoCount, &PluginManager::SetFinalPackVideoCount,
                                     PluginManager::finalPackNeed, true};
// The count stays full after payment, so the ink pack's label keeps reading need/need instead of
// falling back to 0 as the other three do.
constexpr VideoCount kInkVideos{&PluginManager::InkVideoCount, &PluginManager::SetInkVideoCount, PluginManager::InkNeed,
                                false};
constexpr VideoCount kCoinCardVideos{&PluginManager::CoinCardVideoCount, &PluginManager::SetCoinCardVideoCount,
                                     PluginManager::CoinCardNeed, true};
constexpr VideoCount kNukeVideos{&PluginManager::NukeVideoCount, &PluginManager::SetNukeVideoCount,
                                 PluginManager::NukeNeed, true};

/// Counts one watched video; whether it was the one that pays for the pack. The count reaches the disk in this frame.
bool CountVideo(const VideoCount& count) {
  PluginManager& plugins = PluginManager::Instance();
  // With a need of 3 and 1 saved, this video makes 2, which is stored and returns false. The next
  // makes 3, which pays: a restarting pack stores 0, the ink pack stores 3. The stored count
  // therefore never exceeds the need.
  const int videos = (plugins.*count.get)() + 1;
  if (videos < count.need) {
    (plugins.*count.set)(videos);
    return false;
  }
  (plugins.*count.set)(count.restarts ? 0 : count.need);
  return true;
}

// Reads the saved count afresh, so a label written after a restarting pack has paid shows 0 again.
std::string Progress(const VideoCount& count) {
  return fmt::format("{}/{}", (PluginManager::Instance().*count.get)(), count.need);
}

/// Marks a one-time pack bought, in the same commit as what it gives.
void MarkBought(std::string_view product) {
  // The product's own name is the key, so it must be the same string that the purchase and the
  // HasPurchased checks use.
  KeyValueStore& store = KeyValueStore::Instance();
  store.SetInt(product, 1);
  store.Save();
}

std::string Amount(int value) { return fmt::format("X{}", value); }

/// An item that the store sells by videos: its product, its count of videos, the saved stock that it adds to, and the
/// item page's field that shows what was added.
struct ItemPack {
  const char* product;
  VideoCount videos;
  // The stock is read and written through this pair of functions, so a purchase adds to what the
  // player already holds instead of replacing it.
  int (*stock)();
  void (*setStock)(int);
  // A pointer to a field of the item page: each pack fills its own field, while BuyItemPack stays
  // the same for both.
  int MallShowPanel::*shown;
};

/// Plays one video of an item pack; the one that pays for it adds `amount` to the stock and shows it on the item page.
void BuyItemPack(StoreUI& store, ItemPack pack, int amount) {
  // The answer may come after this function has returned, so the pack and the amount are captured
  // by copy. The store is captured by reference and has to be alive when the answer runs.
  const auto watched = [&store, pack, amount](bool ok) {
    // Taken down before the result is looked at, so that the failure branch, which returns early,
    // lifts the block too.
    BlockLoading::Hide();
    if (!ok) {
      GlobalGameTip::ShowNoAdsTip();
      return;
    }
    // A video that counts but does not yet pay skips this block and goes straight to the refresh
    // below.
    if (CountVideo(pack.videos)) {
      GlobalGameTip::PurchaseSuccessTip();
      AudioManager::Instance().PlaySoundEffect(kSound);
      pack.setStock(pack.stock() + amount);
      MallShowPanel& page = MallShowPanel::Open();
      // The page's fields are filled between Open and InitData, so that InitData finds the amount
      // already in place.
      page.*pack.shown = amount;
      page.grounpCount = 1;
      page.InitData(MallShowPanel::kItemPage);
    }
    store.InitCoinText();
  };
  // The block goes up before the request. If the answer came back at once, the opposite order
  // would hide it first and then leave it standing.
  BlockLoading::Show();
  PluginManager::Instance().Purchase(pack.product, {&store, watched});
}

}  // namespace

// Switches the layout off until something switches it on again. The failure branches of the ink
// and ultimate packs do so, and so do both buttons of the gem card pack.
void StoreUI::HoldLayout() { vlg->SetEnabled(false); }

void StoreUI::InitBundleText() {
  const LocalizationControl& texts = LocalizationControl::Instance();
  // The gem card pack's cost text gets its font here, although InitCardPackText writes its words.
  for (const Ref<Text>& text : {beginCardText, commanderCardText, beginPackCostText, commanderPackCostText,
                                ADSPackCostText, normalCardPackCostText}) {
    texts.SetTextFont(text.Get());
  }
  // These labels read the same members that the click handlers pay out, so changing an amount
  // changes both what is promised and what is given.
  beginDiamCountText->text = Amount(beginDiamCount);
  beginCoinCountText->text = Amount(beginCoinCount);
  commanderDiamCountText->text = Amount(commanderDiamCount);
  commanderCoinCountText->text = Amount(commanderCoinCount);
  ultimateCoinCountText->text = Amount(ultimateCoinCount);
  ultimateUnkeCountText->text = Amount(ultimateUnkeCount);
  passCoinCountText->text = Amount(passCoinCount);
  unkeCountText->text = Amount(unkeCount);
  beginCardText->text = texts.GetString("ui_store_beginnerpack_card");
  commanderCardText->text = texts.GetString("ui_store_commanderpack_card");

  const PluginManager& plugins = PluginManager::Instance();
  const std::string purchased = texts.GetString("ui_store_btn_purchased");
  // The lambda holds the translated word by reference, which is fine as long as it is called
  // within this function and not stored.
  const auto paint = [this, &purchased](Button& button, Text& cost, bool bought, const std::string& open) {
    button.GetNode().Require<Image>().sprite = atlas.Get(bought ? kBoughtButton : kOpenButton);
    cost.text = bought ? purchased : open;
  };
  paint(*beginPackBtn, *beginPackCostText, Bundle::kBeginner.Bought(),
        fmt::format("{}/{}", Bundle::kBeginner.Videos(), Bundle::kVideos));
  paint(*commanderPackBtn, *commanderPackCostText, Bundle::kCommander.Bought(),
        fmt::format("{}/{}", Bundle::kCommander.Videos(), Bundle::kVideos));
  // This pack is paid for with money, so its open label is the shop's local price and not a count
  // of videos.
  paint(*ADSPackBtn, *ADSPackCostText, plugins.HasPurchasedNoAds(), plugins.GetProductById("noads").localPrice);
  // These four labels have no purchased state: they show the count whether or not the pack was
  // bought before.
  ultimatePackCostText->text = Progress(kUltimateVideos);
  inkPackCostText->text = Progress(kInkVideos);
  passCoinPackCostText->text = Progress(kCoinCardVideos);
  unkePackCostText->text = Progress(kNukeVideos);
}

void StoreUI::BeginPackBtnClick() {
  // Tested before the layout is held, so a press on a bought pack changes nothing on the page.
  if (Bundle::kBeginner.Bought()) return;
  HoldLayout();
  // The bundle does its own counting and paying; this callback is left with the show. Gems and
  // coins fly when the video was the one that granted the pack, while the refresh follows each
  // outcome.
  Bundle::kBeginner.Buy(beginDiamCount, beginCoinCount, this, [this](Bundle::Video video) {
    if (video == Bundle::Video::Granted) {
      CollectEffect::CollectDiam(beginPackBtn->Position(), gemTrans->Position(), kIcons);
      CollectEffect::CollectCoin(beginPackBtn->Position(), coinTrans->Position(), kIcons);
    }
    InitCoinText();
  });
}

void StoreUI::CommanderPackBtnClick() {
  if (Bundle::kCommander.Bought()) return;
  HoldLayout();
  // Same course as the beginner pack, with this pack's amounts and with the icons starting from
  // its own button.
  Bundle::kCommander.Buy(commanderDiamCount, commanderCoinCount, this, [this](Bundle::Video video) {
    if (video == Bundle::Video::Granted) {
      CollectEffect::CollectDiam(commanderPackBtn->Position(), gemTrans->Position(), kIcons);
      CollectEffect::CollectCoin(commanderPackBtn->Position(), coinTrans->Position(), kIcons);
    }
    InitCoinText();
  });
}

void StoreUI::inkPackBtnClick() {
  const PluginManager& plugins = PluginManager::Instance();
  // The ink pack is had once, so a press after the purchase asks for no video.
  if (plugins.HasPurchased(ZoVideoStr::item_mfzs)) return;
  HoldLayout();
  BlockLoading::Show();
  PluginManager::Instance().Purchase(
      ZoVideoStr::item_mfzs,
      {this, [this](bool watched) {
         BlockLoading::Hide();
         // A second press's video may have finished the pack meanwhile.
         if (PluginManager::Instance().HasPurchased(ZoVideoStr::item_mfzs)) return;
         // Comes after the bought test, so a failed second video of a pack already finished shows
         // no tip.
         if (!watched) {
           GlobalGameTip::ShowNoAdsTip();
           // Undoes HoldLayout from the press, since this branch skips the refresh below.
           vlg->SetEnabled(true);
           return;
         }
         // The paying video leaves the count full, so it is the bought mark, not the count, that
         // keeps a later answer from adding the ink again.
         if (CountVideo(kInkVideos)) {
           MarkBought(ZoVideoStr::item_mfzs);
           GlobalGameTip::PurchaseSuccessTip();
           // Added on top of the extra ink already saved, so ink from elsewhere is kept.
           GameData::SetAddInk(GameData::AddInk() + GloBalModel::Value(Enums::GlobalNum::ExtraInk));
         }
         InitCoinText();
       }});
}

void StoreUI::passCoinPackBtnClick() {
  // There is no bought test here: the count restarts at 0 on payment, so the cards can be earned
  // again and again.
  BuyItemPack(*this,
              {ZoVideoStr::gold_mfzs, kCoinCardVideos, &StoreData::DoubleCoinCount, &StoreData::SetDoubleCoinCount,
               &MallShowPanel::doubleCoin},
              passCoinCount);
}

void StoreUI::unkePackBtnClick() {
  // Takes the same path as the coin cards, with its own count, stock and page field, so progress
  // on one pack never moves the other.
  BuyItemPack(
      *this, {ZoVideoStr::box_mfzs, kNukeVideos, &StoreData::NukeCount, &StoreData::SetNukeCount, &MallShowPanel::unke},
      unkeCount);
}

void StoreUI::ultimatePackBtnClick() {
  // No bought test comes first, because the pack stays on sale after its first purchase; later
  // rounds give the cards without the items.
  HoldLayout();
  BlockLoading::Show();
  PluginManager::Instance().Purchase(
      ZoVideoStr::pass_mfzs, {this, [this](bool watched) {
                                BlockLoading::Hide();
                                if (!watched) {
                                  GlobalGameTip::PurchaseFailTip();
                                  vlg->SetEnabled(true);
                                  return;
                                }
                                // A video short of the need refreshes the page and stops here,
                                // before anything is marked or given.
                                if (!CountVideo(kUltimateVideos)) {
                                  InitCoinText();
                                  return;
                                }
                                // Whether this is the first purchase is asked as it is paid, so that two
                                // videos under way never both give the first purchase's items.
                                const bool first = !PluginManager::Instance().HasPurchased(ZoVideoStr::pass_mfzs);
                                // Must follow the reading of `first`: once the mark is set, the
                                // pack counts as bought and the items below would be withheld.
                                if (first) MarkBought(ZoVideoStr::pass_mfzs);
                                // Runs for each paid round, first or not, and saves one drawn card
                                // for each id that the card model lists.
                                for (const int id : CardModel::Instance().GetCardId()) SaveDrawnCard(id);
                                GlobalGameTip::PurchaseSuccessTip();
                                AudioManager::Instance().PlaySoundEffect(kSound);
                                MallShowPanel& page = MallShowPanel::Open();
                                page.Allcard = 1;
                                if (first) {
                                  // Despite its name, ultimateCoinCount is a number of double-coin
                                  // cards, not a sum of coins; it goes to the same stock as the
                                  // coin card pack's.
                                  StoreData::SetDoubleCoinCount(StoreData::DoubleCoinCount() + ultimateCoinCount);
                                  StoreData::SetNukeCount(StoreData::NukeCount() + ultimateUnkeCount);
                                  page.unke = ultimateUnkeCount;
                                  page.doubleCoin = ultimateCoinCount;
                                  page.grounpCount = 0;
                                } else {
                                  page.grounpCount = 1;
                                }
                                page.InitData(MallShowPanel::kItemPage);
                                InitCoinText();
                              }});
}

void StoreUI::ADSPackBtnClick() {
  // Returns before the block is raised, as no answer would come to take it down.
  if (PluginManager::Instance().HasPurchasedNoAds()) return;
  BlockLoading::Show();
  PluginManager::Instance().Purchase("noads", {this, [this](bool watched) {
                                                 BlockLoading::Hide();
                                                 // With the purchase already on record, a late answer
                                                 // ends here, with neither a failure tip nor a second
                                                 // item page.
                                                 if (PluginManager::Instance().HasPurchasedNoAds()) return;
                                                 if (!watched) {
                                                   GlobalGameTip::PurchaseFailTip();
                                                   // The layout was not held for this pack, so a
                                                   // failure has nothing to switch back on.
                                                   return;
                                                 }
                                                 // The same product name is used for the price label
                                                 // and the purchase request; the three have to change
                                                 // together.
                                                 MarkBought("noads");
                                                 GlobalGameTip::PurchaseSuccessTip();
                                                 AudioManager::Instance().PlaySoundEffect(kSound);
                                                 MallShowPanel& page = MallShowPanel::Open();
                                                 page.ads = 1;
                                                 page.grounpCount = 1;
                                                 page.InitData(MallShowPanel::kItemPage);
                                                 InitCoinText();
                                               }});
}

}  // namespace ink

// The store page's gem packs: the normal pack for a video (shared with the gem pop-up), and the small and the large
// pack, whose first purchase pays twice.
#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/collect_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "store/goods/gem_pack.h"
#include "store/mall/store_ui.h"

namespace ink {
namespace {

constexpr const char* kSmallProduct = "diamond1";
constexpr const char* kLargeProduct = "diamond3";
constexpr float kSoldOutAlpha = 0.5F;

/// A pack that one video pays for, twice the first time: its product, its gems and its count of purchases.
struct OnceDoubledPack {
  const char* product;
  int (*bought)();
  void (*setBought)(int);
};

constexpr OnceDoubledPack kSmall{kSmallProduct, &StoreData::MinDiamBuyCount, &StoreData::SetMinDiamBuyCount};
constexpr OnceDoubledPack kLarge{kLargeProduct, &StoreData::MaxDiamBuyCount, &StoreData::SetMaxDiamBuyCount};

}  // namespace

void StoreUI::InitGemPackText() {
  minDiamCountText->text = fmt::format("{}", minDiamCount);
  normalDiamCountText->text = fmt::format("X{}", GemPack::NextAmount(normalDiamCount));
  maxDiamCountText->text = fmt::format("{}", maxDiamCount);
  minDiamExtraText->text = fmt::format("+{}", minDiamCount);
  maxDiamExtraText->text = fmt::format("+{}", maxDiamCount);
  // The badges of the first purchase's bonus only ever go.
  if (StoreData::MinDiamBuyCount() > 0) extraMinDiam->SetActive(false);
  if (!GemPack::BonusAhead()) extraNormalDiam->SetActive(false);
  if (StoreData::MaxDiamBuyCount() > 0) extraMaxDiam->SetActive(false);
  normalDiamGroup->SetAlpha(GemPack::SoldOutToday() ? kSoldOutAlpha : 1);
  norDiamVidoeIcon->SetActive(!GemPack::NextIsGift());
  const PluginManager& plugins = PluginManager::Instance();
  minDiamCostText->text = plugins.GetProductById(kSmallProduct).localPrice;
  maxDiamCostText->text = plugins.GetProductById(kLargeProduct).localPrice;
  normalDiamCostText->text = LocalizationControl::Instance().GetString("general_free");
}

void StoreUI::normalDiamBtnClick() {
  GemPack::Buy(normalDiamCount, this, [this](int /*gems*/, bool /*gift*/) {
    CollectEffect::CollectDiam(normalDiamBtn->Position(), gemTrans->Position(), CollectEffect::kMostIcons);
    InitCoinText();
  });
}

void StoreUI::minDiamBtnClick() {
  const int gems = minDiamCount;
  BlockLoading::Show();
  PluginManager::Instance().Purchase(kSmall.product, {this, [this, gems](bool watched) {
                                                        BlockLoading::Hide();
                                                        if (!watched) {
                                                          GlobalGameTip::PurchaseFailTip();
                                                          return;
                                                        }
                                                        GlobalGameTip::PurchaseSuccessTip();
                                                        GameData::AddDiam(kSmall.bought() == 0 ? 2 * gems : gems);
                                                        kSmall.setBought(1);
                                                        CollectEffect::CollectDiam(minDiamBtn->Position(),
                                                                                   gemTrans->Position(),
                                                                                   CollectEffect::kMostIcons);
                                                        InitCoinText();
                                                      }});
}

void StoreUI::maxDiamBtnClick() {
  const int gems = maxDiamCount;
  BlockLoading::Show();
  PluginManager::Instance().Purchase(kLarge.product, {this, [this, gems](bool watched) {
                                                        BlockLoading::Hide();
                                                        if (!watched) {
                                                          GlobalGameTip::PurchaseFailTip();
                                                          return;
                                                        }
                                                        GlobalGameTip::PurchaseSuccessTip();
                                                        GameData::AddDiam(kLarge.bought() == 0 ? 2 * gems : gems);
                                                        kLarge.setBought(1);
                                                        CollectEffect::CollectDiam(maxDiamBtn->Position(),
                                                                                   gemTrans->Position(),
                                                                                   CollectEffect::kMostIcons);
                                                        InitCoinText();
                                                      }});
}

}  // namespace ink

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

/// A pack that one purchase pays for, twice the first time: its product, its count of purchases, and the store's
/// fields of its gems and its button.
struct OnceDoubledPack {
  const char* product;
  int (*bought)();
  void (*setBought)(int);
  int StoreUI::*gems;
  Ref<Button> StoreUI::*button;
};

constexpr OnceDoubledPack kSmall{kSmallProduct, &StoreData::MinDiamBuyCount, &StoreData::SetMinDiamBuyCount,
                                 &StoreUI::minDiamCount, &StoreUI::minDiamBtn};
constexpr OnceDoubledPack kLarge{kLargeProduct, &StoreData::MaxDiamBuyCount, &StoreData::SetMaxDiamBuyCount,
                                 &StoreUI::maxDiamCount, &StoreUI::maxDiamBtn};

void Buy(StoreUI& store, const OnceDoubledPack& pack) {
  const int gems = store.*pack.gems;
  const auto paid = [&store, &pack, gems](bool ok) {
    BlockLoading::Hide();
    if (!ok) {
      GlobalGameTip::PurchaseFailTip();
      return;
    }
    GlobalGameTip::PurchaseSuccessTip();
    GameData::AddDiam(pack.bought() == 0 ? 2 * gems : gems);
    pack.setBought(1);
    CollectEffect::CollectDiam((store.*pack.button)->Position(), store.gemTrans->Position(), CollectEffect::kMostIcons);
    store.InitCoinText();
  };
  BlockLoading::Show();
  PluginManager::Instance().Purchase(pack.product, {&store, paid});
}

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

void StoreUI::minDiamBtnClick() { Buy(*this, kSmall); }

void StoreUI::maxDiamBtnClick() { Buy(*this, kLarge); }

}  // namespace ink

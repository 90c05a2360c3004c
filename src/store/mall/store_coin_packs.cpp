// The store page's coin packs: the small and the middle pack for gems, the large one for two videos. The middle and
// the large pack are shared with the coin pop-up.
#include <fmt/format.h>

#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/collect_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "store/goods/coin_packs.h"
#include "store/mall/store_ui.h"

namespace ink {
namespace {

constexpr Color kShort{1, 0, 0, 1};

// An exact balance counts as enough, in line with minCoinBtnClick, which refuses only when the
// gems are below the cost.
void ShowCost(Text& text, int cost) {
  text.text = fmt::format("{}", cost);
  text.color = GameData::Diam() >= cost ? kWhite : kShort;
}

}  // namespace

void StoreUI::InitCoinPackText() {
  // The handlers pay out these copies, so this method has to run before a press for the amount
  // given to match the label.
  actualMinCoinCount = minCoinCount;
  actualNormalCoinCount = normalCoinCount;
  actualMaxCoinCount = maxCoinCount;
  minCoinCountText->text = fmt::format("{}", actualMinCoinCount);
  normalCoinCountText->text = fmt::format("X{}", actualNormalCoinCount);
  maxCoinCountText->text = fmt::format("X{}", actualMaxCoinCount);
  ShowCost(*minCoinCostText, minCoinCost);
  ShowCost(*normalCoinCostText, normalCoinCost);
  maxCoinCostText->text = fmt::format("{}/{}", PluginManager::Instance().CoinVideoCount(), CoinPacks::kVideosForLarge);
  maxCoinCostText->color = kWhite;
  // The bonus marks are hidden here but not shown again, so they rely on being visible from the
  // start while their bonus lies ahead.
  if (!CoinPacks::MiddleBonusAhead()) extraNormalCoin->SetActive(false);
  if (!CoinPacks::LargeBonusAhead()) extraMaxCoin->SetActive(false);
}

void StoreUI::minCoinBtnClick() {
  if (GameData::Diam() < minCoinCost) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return;
  }
  // Both balances change before the flight and the refresh, which are mere display.
  GameData::AddDiam(-minCoinCost);
  GameData::AddCoin(actualMinCoinCount);
  CollectEffect::CollectCoin(minCoinBtn->Position(), coinTrans->Position(), CollectEffect::kMostIcons);
  InitCoinText();
  PluginManager::Instance().CustomEvent("store_coin_pack1");
}

void StoreUI::normalCoinBtnClick() {
  // A result of 0 means that nothing was bought, so there is no flight and no tracking.
  if (CoinPacks::BuyMiddle(normalCoinCost, actualNormalCoinCount) == 0) return;
  CollectEffect::CollectCoin(normalCoinBtn->Position(), coinTrans->Position(), CollectEffect::kMostIcons);
  InitCoinText();
  ZOManager::Instance().TrackShop("gold", fmt::format("{}", StoreData::NormalCoinBuyCount()));
}

void StoreUI::maxCoinBtnClick() {
  CoinPacks::WatchForLarge(actualMaxCoinCount, this, [this](CoinPacks::Video video, int /*paid*/) {
    // A failed video leaves the page as it is. One that counts without paying still refreshes it,
    // so the progress moves; the paying one adds the flight of coins.
    if (video == CoinPacks::Video::Failed) return;
    if (video == CoinPacks::Video::Granted) {
      CollectEffect::CollectCoin(maxCoinBtn->Position(), coinTrans->Position(), CollectEffect::kMostIcons);
    }
    InitCoinText();
  });
}

}  // namespace ink

/*
 * Sells a middle and a large coin pack through CoinPacks, and turns each result into a coin
 * animation, a tip or a redraw. InitUI reads the balance, the video count and the bonuses afresh,
 * so it runs on opening and again after a purchase. The gem purchase answers at once, while the
 * video answers later through a callback guarded by videoPending.
 */
#include "store/offers/cur_add_coin.h"

#include <string>

#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/goods/coin_packs.h"

namespace ink {

void CurAddCoin::OnFirstFrame() {
  PlayOpening();
  closeBtn->onClick.Connect(this, &CurAddCoin::Close);
  diamBtn->onClick.Connect(this, &CurAddCoin::DiamClick);
  freeBtn->onClick.Connect(this, &CurAddCoin::FreeClick);
  InitUI();
}

void CurAddCoin::InitUI() {
  NorCoinText->text = std::to_string(normalCoinCount);
  MaxCoinText->text = std::to_string(maxCoinCount);
  diamCostText->text = std::to_string(normalCoinCost);
  // A balance equal to the cost is enough: at a cost of 50, 50 gems show white and 49 show red.
  diamCostText->color = normalCoinCost <= GameData::Diam() ? kWhite : kRed;
  freeCostText->text =
      std::to_string(PluginManager::Instance().CoinVideoCount()) + "/" + std::to_string(CoinPacks::kVideosForLarge);
  freeCostText->color = kWhite;
  extraNormalCoin->SetActive(CoinPacks::MiddleBonusAhead());
  extraMaxCoin->SetActive(CoinPacks::LargeBonusAhead());
  ShowVideoProgress();
  freeCoinBox->SetActive(ZOManager::Instance().IsADReady(ZoVideoStr::gold_mfzs));
}

void CurAddCoin::DiamClick() {
  // Coins fly only when the purchase reports a positive amount; the redraw below runs either way.
  if (CoinPacks::BuyMiddle(normalCoinCost, normalCoinCount) > 0) {
    if (HomeUI* home = HomeUI::Current()) home->ShowCoinAnim(diamBtn->GetNode().Position());
  }
  InitUI();
}

void CurAddCoin::FreeClick() {
  if (videoPending) return;
  videoPending = true;
  CoinPacks::WatchForLarge(maxCoinCount, this, [this](CoinPacks::Video video, int /*paid*/) {
    // Cleared before the outcome is looked at, so that a failed video, which returns early, does
    // not leave the button dead.
    videoPending = false;
    if (video == CoinPacks::Video::Failed) return;
    if (video == CoinPacks::Video::Counted) {
      GlobalGameTip::ShowKey("ui_Tips_videoonce");
    } else if (HomeUI* home = HomeUI::Current()) {
      home->ShowCoinAnim(freeBtn->GetNode().Position());
    }
    InitUI();
  });
}

}  // namespace ink

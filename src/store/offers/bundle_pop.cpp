/*
 * Fills a bundle's pop-up from the template's amounts and the card's name, then leaves the
 * counting of videos and the grant to the bundle and acts only on the outcome that it reports.
 */
#include "store/offers/bundle_pop.h"

#include <string>

#include "core/widgets/global_game_tip.h"
#include "home/home_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "store/goods/bundle.h"

namespace ink {

void BundlePop::OnFirstFrame() {
  DDNAUtil::Event_StoreView(view);
  PlayOpening();
  CloseBtn->onClick.Connect(this, &BundlePop::CloseClick);
  BuyBtn->onClick.Connect(this, &BundlePop::BuyClick);
  diamText->text = "X" + std::to_string(diamCount);
  coinText->text = "X" + std::to_string(coinCount);
  cardText->text = card;
  ShowVideos();
  if (shown != nullptr) PluginManager::Instance().CustomEvent(shown);
}

void BundlePop::ShowVideos() {
  costText->text = std::to_string(bundle.Videos()) + "/" + std::to_string(Bundle::kVideos);
}

// Only Granted closes the pop-up. Failed leaves the text as it was, and Counted redraws it from
// the bundle's own count, for example from 1/3 to 2/3.
void BundlePop::BuyClick() {
  bundle.Buy(diamCount, coinCount, this, [this](Bundle::Video video) {
    switch (video) {
      case Bundle::Video::Failed:
        break;
      case Bundle::Video::Counted:
        GlobalGameTip::ShowKey("ui_Tips_videoonce");
        ShowVideos();
        break;
      case Bundle::Video::Granted:
        // The button's position is read while the pop-up still stands, before CloseClick destroys
        // it.
        if (HomeUI* home = HomeUI::Current()) {
          home->ShowDiamAnim(BuyBtn->GetNode().Position());
          home->ShowCoinAnim(BuyBtn->GetNode().Position());
        }
        CloseClick();
        break;
    }
  });
}

}  // namespace ink

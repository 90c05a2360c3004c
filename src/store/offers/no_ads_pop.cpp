/*
 * Offers the product that ends adverts, at the price given by the plugin. A purchase holds the
 * screen behind BlockLoading until its callback comes, then either records the product and closes
 * or leaves the pop-up open for another try. Closing by the button may bring an interstitial
 * advert, which a successful purchase avoids by destroying the node directly.
 */
#include "store/offers/no_ads_pop.h"

#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/notch.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/ddna_util.h"
#include "sdk/plugin_manager.h"

namespace ink {

void NoADSPop::OnFirstFrame() {
  DDNAUtil::Event_StoreView(DDNAUtil::StoreType::NoAdsPopup);
  // Unlike the other offers it stands at once, with no opening.
  if (HasNotch()) {
    Rect& close = closeBtn->GetRect();
    // Lowers the button by 70 units to clear the notch: a y of -100 becomes -170.
    close.SetAnchoredPosition(close.AnchoredPosition() - Vec2(0, kTallCloseDrop));
  }
  closeBtn->onClick.Connect(this, &NoADSPop::CloseClick);
  buyBtn->onClick.Connect(this, &NoADSPop::BuyClick);
  costText->text = "ONLY FOR\n" + PluginManager::Instance().GetProductById(kProduct).localPrice;
}

void NoADSPop::BuyClick() {
  // Stops a second click from starting another purchase while one is pending or once the product
  // is owned.
  if (pending || PluginManager::Instance().HasPurchasedNoAds()) return;
  pending = true;
  BlockLoading::Show();
  PluginManager::Instance().Purchase(kProduct, {this, [this](bool bought) {
                                                  pending = false;
                                                  // Hidden before the result is checked, since the
                                                  // failure path returns early and would otherwise
                                                  // leave the screen blocked.
                                                  BlockLoading::Hide();
                                                  if (!bought) {
                                                    GlobalGameTip::PurchaseFailTip();
                                                    return;
                                                  }
                                                  // The product's id doubles as the storage key, and
                                                  // the explicit Save writes the purchase out without
                                                  // waiting for a later one.
                                                  KeyValueStore::Instance().SetInt(kProduct, 1);
                                                  KeyValueStore::Instance().Save();
                                                  GlobalGameTip::PurchaseSuccessTip();
                                                  AudioManager::Instance().PlaySoundEffect("Sound/BuyCard");
                                                  GetNode().Destroy();
                                                  MainCanvas::Instance()->UpdateUI();
                                                }});
}

void NoADSPop::CloseClick() {
  // Ownership is asked at the moment of closing, so a purchase made since the opening counts.
  if (!PluginManager::Instance().HasPurchasedNoAds()) PluginManager::Instance().ShowInterstitialAdByTime();
  GetNode().Destroy();
}

}  // namespace ink

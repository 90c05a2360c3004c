/*
 * Ties the native advert to the pop-up's being enabled, and passes the five videos' display and
 * payout to VideoForGems.
 */
#include "store/offers/offer_pop.h"

#include <string>

#include "platform/ui/text.h"
#include "sdk/zo_manager.h"
#include "store/goods/video_for_gems.h"

namespace ink {

void OfferPop::OnEnabled() {
  if (nativeAd) ZOManager::Instance().ShowNativeAd();
}

void OfferPop::OnDisabled() {
  if (!nativeAd) return;
  // Find may return null, in which case there is nothing to hide.
  if (ZOManager* sdk = ZOManager::Find()) sdk->HideNativeAd();
}

void OfferPop::ShowVideoProgress() {
  if (diamCount) diamCount->text = "X" + std::to_string(VideoForGems::Reward());
  if (diamCountBox) VideoForGems::ShowProgress(*diamCountBox);
}

bool OfferPop::ChackDiam() {
  // A template without both parts gets no payout here.
  if (!diamCountBox || !diamCount) return false;
  return VideoForGems::Payout(diamCount->GetNode(), *diamCountBox);
}

}  // namespace ink

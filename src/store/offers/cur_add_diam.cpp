/*
 * Shows the next gem pack as GemPack describes it, sells it on a click and then redraws for the
 * pack after it, paying the five videos' reward if it has come due.
 */
#include "store/offers/cur_add_diam.h"

#include <string>

#include "core/localization/localization_control.h"
#include "home/home_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/goods/gem_pack.h"

namespace ink {

void CurAddDiam::OnFirstFrame() {
  PlayOpening();
  closeBtn->onClick.Connect(this, &CurAddDiam::Close);
  freeBtn->onClick.Connect(this, &CurAddDiam::FreeClick);
  InitUI(true);
}

void CurAddDiam::InitUI(bool firstIn) {
  const bool gift = GemPack::NextIsGift();
  // Opening skips this check, so the pop-up can stand without a ready video; after a grant it
  // closes unless the next pack is a gift, which needs no video.
  if (!firstIn && !gift && !ZOManager::Instance().IsADReady(ZoVideoStr::shop_mfzs)) Close();
  NorDiamText->text = std::to_string(GemPack::NextAmount(normalDiamCount));
  freeCostText->text = LocalizationControl::Instance().GetString("general_free");
  extraNormalDiam->SetActive(GemPack::BonusAhead());
  norDiamVidoeIcon->SetActive(!gift);
  // Dimming changes only the look; a click still reaches GemPack::Buy.
  norDiamCg->SetAlpha(GemPack::SoldOutToday() ? kSoldOutAlpha : 1);
  ShowVideoProgress();
  ChackDiam();
}

void CurAddDiam::FreeClick() {
  // The gift asks through a dialog, over which the native advert would stand.
  if (GemPack::NextIsGift() && !GemPack::SoldOutToday()) ZOManager::Instance().HideNativeAd();
  GemPack::Buy(normalDiamCount, this, [this](int /*gems*/, bool gift) {
    Granted();
    // Brings back the advert that FreeClick hid for the gift's dialog; a pack bought by video
    // never hid it.
    if (gift) ZOManager::Instance().ShowNativeAd();
  });
}

void CurAddDiam::Granted() {
  if (HomeUI* home = HomeUI::Current()) home->ShowDiamAnim(freeBtn->GetNode().Position());
  InitUI(false);
}

}  // namespace ink

/*
 * Sells the gem pack, for a video or as a gift, with the amount set by how many were sold before.
 * Buy checks the day's limit first, then whether a gift is due, and only then asks for a video;
 * both ways of selling end in Pay. The lifetime count drives growth, bonus and gifts, while the
 * day's count only enforces the limit.
 */
#include "store/goods/gem_pack.h"

#include "core/localization/localization_control.h"
#include "core/widgets/alert_pop.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_names.h"

namespace ink {

bool GemPack::SoldOutToday() { return StoreData::NormalDiamTodayBuyCount() >= kPerDay; }

bool GemPack::BonusAhead() { return StoreData::NormalDiamBuyCount() <= 0; }

bool GemPack::NextIsGift() {
  const int bought = StoreData::NormalDiamBuyCount();
  // With 5 bought the next is the 6th, and 6 % 6 is 0, so it is a gift; with 6 bought, 7 % 6 is 1
  // and a video is needed.
  return bought > 0 && (bought + 1) % kGiftEvery == 0;
}

int GemPack::NextAmount(int baseGems) { return baseGems + kGrowthPerPack * StoreData::NormalDiamBuyCount(); }

int GemPack::Pay(int baseGems) {
  const int bought = StoreData::NormalDiamBuyCount();
  // With a base of 20, the first pack pays 20 + 20 = 40 and the second 25. This must be worked out
  // before the count rises, since both terms read it.
  const int gems = NextAmount(baseGems) + (BonusAhead() ? baseGems : 0);
  GameData::AddDiam(gems);
  StoreData::SetNormalDiamBuyCount(bought + 1);
  StoreData::SetNormalDiamTodayBuyCount(StoreData::NormalDiamTodayBuyCount() + 1);
  return gems;
}

void GemPack::Buy(int baseGems, Object* owner, Granted granted) {
  // Gifts are subject to the limit too: one that falls due after the 30th pack of a day waits for
  // the reset.
  if (SoldOutToday()) {
    GlobalGameTip::ShowKey("ui_Tips_nothavenum");
    return;
  }
  if (NextIsGift()) {
    // The dialog answers once, and either answer takes the gift.
    const LocalizationControl& texts = LocalizationControl::Instance();
    AlertPop& dialog = AlertPop::Show(texts.GetString("ui_Tips_Prompt"), texts.GetString("ui_Tips_senddiam"),
                                      {owner, [baseGems, granted](bool /*answer*/) { granted(Pay(baseGems), true); }});
    dialog.SetOneButton();
    dialog.txtYes->text = texts.GetString("general_yes");
    return;
  }
  BlockLoading::Show();
  PluginManager::Instance().Purchase(ZoVideoStr::shop_mfzs, {owner, [baseGems, granted](bool watched) {
                                                               BlockLoading::Hide();
                                                               if (!watched) {
                                                                 GlobalGameTip::ShowNoAdsTip();
                                                                 return;
                                                               }
                                                               GlobalGameTip::PurchaseSuccessTip();
                                                               granted(Pay(baseGems), false);
                                                             }});
}

}  // namespace ink

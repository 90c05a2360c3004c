/*
 * Settles a lost fight by paying consolation coins. The first frame works out the sum and decides
 * which claims are offered, then Unblock lifts the touch block and sets the slider's arrow going,
 * and OnFrame keeps the multiplied sum in step with the arrow. Both claims pay from coinValue, and
 * the multiplied one also reads the slider at the moment of payment. Either claim ends by
 * destroying the screen, and OnDestroyed then handles the return home.
 */
#include "battle_ui/defect_ui.h"

#include <string>

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/units/stronghold_entity.h"
#include "battle_ui/lucky_slider.h"
#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "core/math/math_util.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/ab_test.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "store/offers/no_ads_pop.h"

namespace ink {

void DefectUI::OnEnabled() { ZOManager::Instance().ShowNativeAd(); }

void DefectUI::OnDisabled() { ZOManager::Instance().HideNativeAd(); }

void DefectUI::OnFirstFrame() {
  ClearBattleBanners();
  voideReceiveBtn->onClick.Connect(this, &DefectUI::VoideReceiveClick);
  receiveBtn->onClick.Connect(this, &DefectUI::ReceiveClick);
  luckySlider->InitSlider();
  // The reward row stays hidden until Unblock. OnFrame takes its being active as the sign that the
  // slider is running, so it writes no multiplied sum before that.
  rewardText->GetNode().Parent()->SetActive(false);
  UIPopAnim::Show(*mask, *container, nullptr, {}, UIPopAnim::kDarkMaskAlpha);
  block->SetActive(true);

  const bool videoReady = ZOManager::Instance().IsADReady(kVideo);
  RevealReceive(*receiveBtn, videoReady);

  luckySlider->SetActive(false);
  LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(levelText.Get());
  const int level = GameData::CurrentLevel();
  if (const FightManager& fight = FightManager::Instance(); fight.isFightEvent) {
    // An event fight pays the coins gathered in it, cut to a whole number, while a level pays the
    // fixed sum in its table row.
    coinValue = static_cast<int>(fight.CoinValue);
    levelText->text = texts.Format("ui_battle_result_wave", {std::to_string(fight.waveCount)});
    PluginManager::Instance().CustomEvent("event_bug_loss");
  } else {
    levelText->text = texts.Format("ui_battle_result_wave", {std::to_string(level)});
    coinValue = LevelsModel::Instance().GetLevelsById(level)->Coin;
    PluginManager::Instance().Event_LevelFailed(GameData::TotalLevel());
  }
  coinText->text = std::to_string(coinValue);
  // Twice the consolation stands here, 100 for a sum of 50, until OnFrame replaces it with the
  // slider's current multiple.
  voidCoinText->text = std::to_string(2 * coinValue);

  const int items = StoreData::DoubleCoinCount();
  if (items > 0) {
    coinX3Icon->SetActive(true);
    voideIcon->SetActive(false);
    coinX3CountText->text = "X" + std::to_string(items);
  }
  // On level 1 the multiplied claim is free, so neither the item's icon nor the video's is shown,
  // even when the player owns items. This undoes what the block above may have set.
  if (level == 1) {
    coinX3Icon->SetActive(false);
    voideIcon->SetActive(false);
    coinX3CountText->text = "X" + std::to_string(items);
  } else if (items <= 0) {
    // With no item and no free claim a video is the only way to the multiple, so its button
    // depends on one being ready.
    luckySlider->SetActive(videoReady);
    voideReceiveBtn->SetActive(videoReady);
  }
  CallAfter(kBlockTime, &DefectUI::Unblock);
  Interstitial("level_fail", level, true);
}

void DefectUI::Unblock() {
  block->SetActive(false);
  // The bar is shown wherever the multiplied claim is offered: with a video, for free, or for an item.
  luckySlider->SetActive(voideReceiveBtn->IsActive());
  rewardText->GetNode().Parent()->SetActive(true);
  luckySlider->ArrowStart();
}

void DefectUI::OnFrame() {
  if (!rewardText->GetNode().Parent()->IsActive()) return;
  rewardText->text = "x" + MathUtil::ShortestString(luckySlider->GetRewardTimes());
  voidCoinText->text = MathUtil::NumberString(Times(*luckySlider) * coinValue);
}

void DefectUI::ReceiveClick() {
  if (!BeginClaim()) return;
  FlyCoins(receiveBtn->GetNode());
  GameData::AddCoin(coinValue);
  NextMap();
  GetNode().Destroy();
  const int level = GameData::CurrentLevel();
  // From level 4 on, and only without the no-ads purchase, a defeat brings up either the pack or
  // the timed interstitial, not both.
  if (level >= kFirstAdvertLevel && !PluginManager::Instance().HasPurchasedNoAds()) {
    if (PluginManager::Instance().IsCanShowInterstitial() && ABTest::FixedConfig().adsAlert == 1) {
      Make(NoADSPop::kPath, &MainCanvas::Instance()->GetNode());
    } else {
      PluginManager::Instance().ShowInterstitialAdByTime();
    }
  }
  Interstitial("level_fail", level, false);
}

void DefectUI::VoideReceiveClick() {
  if (IsSettled()) return;
  // The arrow stops before the claim is made, so that PayMultiplied, which may run only after a
  // video, reads the multiple at which the player pressed.
  luckySlider->ArrowStop();
  // These are the same two cases in which OnFirstFrame offers the button without asking whether a
  // video is ready.
  const bool free = StoreData::DoubleCoinCount() > 0 || GameData::CurrentLevel() == 1;
  const bool event = FightManager::Instance().isFightEvent;
  ClaimMultiplied(free, event ? "bug_loss" : "doublerewards_loss", {this, &DefectUI::PayMultiplied});
}

void DefectUI::PayMultiplied() {
  FlyCoins(voideReceiveBtn->GetNode());
  // The sum is widened before the multiplication, so that a large consolation cannot overflow an
  // int.
  GameData::AddCoin(static_cast<std::int64_t>(coinValue) * Times(*luckySlider));
  NextMap();
  // Touches are blocked again, since the screen stays up for sliderDelay seconds while the coins
  // fly.
  block->SetActive(true);
  GetNode().DestroyAfter(sliderDelay);
}

void DefectUI::OnDestroyed() {
  if (!ReturnHome()) return;
  if (const Ref<StrongholdEntity> headquarters = EntityManager::Instance().strongHold) headquarters->InitStro();
}

}  // namespace ink

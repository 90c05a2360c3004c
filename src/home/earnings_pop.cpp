/*
 * Works out what piled up since the last coin and gem claims and pays it into the save. InitUI
 * turns the saved claim times, the clock and the current level into curCoin and CurDiam, the
 * amounts a claim pays, at opening and again every minute. Both the plain and the multiplied claim
 * end in ReceiveClick, which pays, restarts the clocks and closes the pop-up. Two flags guard the
 * way there: claimed stays set after the first claim, and videoPending holds off other claims
 * until the video reports back.
 */
#include "home/earnings_pop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/home_ui.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

using GlobalNum = Enums::GlobalNum;

constexpr float kSecondsPerHour = 3600;
constexpr std::string_view kRateKey = "ui_pop_idlereward_output";
/// Significant digits of the coin rate: what a float holds, so that 194.4 does not show as 194.40001.
constexpr int kRateDigits = 6;

}  // namespace

void EarningsPop::OnFirstFrame() {
  UIPopAnim::Show(*mask, *container, block.Get(), {}, UIPopAnim::kMaskAlpha);
  closeBtn->onClick.Connect(this, &EarningsPop::CloseClick);
  receiveBtn->onClick.Connect(this, [this] { ReceiveClick(1); });
  tribleReceiveBtn->onClick.Connect(this, &EarningsPop::TribleClicked);
  InitUI();
  CheckAdIcon();

  // The plain claim stays unseen and dead until it has faded in.
  receiveGroup->SetAlpha(0);
  receiveBtn->interactable = false;
  const bool videoReady = ZOManager::Instance().IsADReady(kWinVideo);
  Tween::Fade(*receiveGroup, 1, kReceiveFade)
      .Delay(videoReady ? kReceiveWait : 0)
      .Unscaled()
      .Then({this, [this] { receiveBtn->interactable = true; }});
}

void EarningsPop::OnPhysicsStep() {
  TimeCount += Time::kPhysicsStep;
  if (TimeCount > kRecountEvery) InitUI();
}

void EarningsPop::OnEnabled() { ZOManager::Instance().ShowNativeAd(); }

void EarningsPop::OnDisabled() {
  if (ZOManager* sdk = ZOManager::Find()) sdk->HideNativeAd();
}

void EarningsPop::InitUI() {
  TimeCount = 0;
  const int now = PluginManager::Instance().UnixTimeFrom1970();
  const int cap = static_cast<int>(GloBalModel::Value(GlobalNum::IdleRewardMaxTime));
  // Only the upper end is capped, so a saved time ahead of the clock gives a negative span: now
  // 1000 and a last claim at 1600 make -600.
  curCoinTime = std::min(cap, now - GameData::LastIdleCoinTime());
  curDiamTime = std::min(cap, now - GameData::LastIdleDiamTime());

  const LevelVO* level = LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel());
  const auto levelCoin = static_cast<float>(level != nullptr ? level->Coin : 0);
  const float coinsPerSecond = GloBalModel::Value(GlobalNum::IdleRewardCoins);
  const float gemsPerSecond = GloBalModel::Value(GlobalNum::IdleRewardGems);
  // Without a level the product is 0. At 0.5 a second, 100 seconds and a level worth 3 it is 150,
  // with fractions dropped. A negative span leaves curCoin negative, and ReceiveClick then pays no
  // coins.
  curCoin = static_cast<int>(std::floor(coinsPerSecond * static_cast<float>(curCoinTime) * levelCoin));
  CurDiam = std::max(0, static_cast<int>(std::floor(gemsPerSecond * static_cast<float>(curDiamTime))));

  // A clock that stands in the future owes nothing, and the pop-up shows nothing owed.
  curCoinText->text = std::to_string(std::max(curCoin, 0));
  curDiamText->text = std::to_string(CurDiam);

  const LocalizationControl& texts = LocalizationControl::Instance();
  const float coinRate = coinsPerSecond * levelCoin * kSecondsPerHour;
  const auto gemRate = static_cast<int>(gemsPerSecond * kSecondsPerHour);
  incrementalCoinText->text = texts.Format(kRateKey, {fmt::format("{:.{}g}", coinRate, kRateDigits)});
  incrementalDiamText->text = texts.Format(kRateKey, {std::to_string(gemRate)});
  texts.SetTextFont(incrementalCoinText.Get());
  texts.SetTextFont(incrementalDiamText.Get());
}

void EarningsPop::CheckAdIcon() {
  const int items = StoreData::DoubleCoinCount();
  AdIcon->SetActive(items <= 0);
  NoAd->SetActive(items > 0);
  NoAdTimes->text = fmt::format("x{}", std::max(items, 0));
  // Without an item the four-fold claim needs a video, so its button shows only when one is ready.
  if (items <= 0) tribleReceiveBtn->SetActive(ZOManager::Instance().IsADReady(kVideo));
}

void EarningsPop::ReceiveClick(int times) {
  if (claimed || videoPending) return;
  claimed = true;
  const int now = PluginManager::Instance().UnixTimeFrom1970();
  HomeUI* home = HomeUI::Current();
  const Vec3 from = receiveBtn->GetNode().Position();
  bool paid = false;
  // Each clock restarts only when its own amount is paid: with 5 coins and 0 gems owed, the gem
  // clock runs on, and the time towards the next gem is kept.
  if (curCoin > 0) {
    // Widened before the multiplication, so that a large amount times four does not overflow an
    // int.
    GameData::AddCoin(static_cast<std::int64_t>(times) * curCoin);
    GameData::SetLastIdleCoinTime(now);
    if (home != nullptr) home->ShowCoinAnim(from);
    paid = true;
  }
  if (CurDiam > 0) {
    const int gems = times * CurDiam;
    GameData::AddDiam(gems);
    GameData::SetLastIdleDiamTime(now);
    // 30 gems claimed four-fold pay 120 but fly as 20 icons.
    if (home != nullptr) home->ShowDiamAnim(from, std::min(gems, kMaxGemIcons));
    paid = true;
  }
  if (paid) AudioManager::Instance().PlaySoundEffect("Sound/CoinCollect");
  InitUI();
  CloseClick();
}

void EarningsPop::TribleClicked() {
  if (claimed || videoPending) return;
  // With nothing piled up there is nothing to multiply: the claim closes, and neither an item nor a video is spent.
  if (curCoin <= 0 && CurDiam <= 0) {
    ReceiveClick(1);
    return;
  }
  if (StoreData::DoubleCoinCount() > 0) {
    StoreData::SetDoubleCoinCount(StoreData::DoubleCoinCount() - 1);
    ReceiveClick(kFourFold);
    return;
  }
  // Set before the request, so that an answer arriving within the call still clears it.
  videoPending = true;
  PluginManager::Instance().ShowRewardsAd(kVideo, {this, &EarningsPop::OnVideo});
}

void EarningsPop::OnVideo(bool watched) {
  // Cleared first, because ReceiveClick turns claims away while it is set; an unwatched video
  // leaves the pop-up open for another try.
  videoPending = false;
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  if (claimed) return;
  PluginManager::Instance().Event_AdsPos("ad_idle_reward");
  ReceiveClick(kFourFold);
  CheckAdIcon();
}

void EarningsPop::CloseClick() {
  if (HomeUI* home = HomeUI::Current()) home->UpdateUI();
  GetNode().Destroy();
}

}  // namespace ink

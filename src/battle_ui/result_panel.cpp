/*
 * Guards the payment of a fight's result and holds the steps shared by the screens that show it.
 * Both kinds of claim go through IsSettled, which reads `paid` and `videoPending`: a plain claim
 * sets `paid` in BeginClaim and leaves the paying to its caller, while ClaimMultiplied runs `pay`
 * itself, now or when the video answers. The remaining helpers keep no state here.
 */
#include "battle_ui/result_panel.h"

#include "battle/entity_manager.h"
#include "battle/field/scene_arrangement_box.h"
#include "battle/skills/skill_tips.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/lucky_slider.h"
#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/store_data.h"
#include "home/home_ui.h"
#include "platform/publisher/publisher.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_channel.h"
#include "sdk/zo_manager.h"

namespace ink {

void ResultPanel::RevealReceive(Button& button, bool videoReady) {
  auto& group = button.GetNode().GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  // Transparency and presses are switched separately; the button comes alive when the fade ends,
  // after 0.2 s, or 3.2 s with a video on offer.
  button.interactable = false;
  Tween::Fade(group, 1, kReceiveFade).Delay(videoReady ? kReceiveWait : 0).Then({&button, [&button] {
                                                                                   button.interactable = true;
                                                                                 }});
}

bool ResultPanel::BeginClaim() {
  if (IsSettled()) return false;
  paid = true;
  return true;
}

void ResultPanel::ClaimMultiplied(bool free, std::string_view adPosition, Callback<> pay) {
  if (IsSettled()) return;
  // The item is spent without a look at the count, so `free` must mean that one is held.
  if (free) {
    UseDoubleCoinItem();
    paid = true;
    pay();
    return;
  }
  // Closes both kinds of claim until the answer; an unwatched video clears it, and the player may
  // claim again.
  videoPending = true;
  // The position is copied into a string because the answer may come after the caller's text has
  // gone.
  PluginManager::Instance().ShowRewardsAd(
      kVideo, {this, [this, position = std::string(adPosition), pay = std::move(pay)](bool watched) {
                 videoPending = false;
                 if (!watched) {
                   GlobalGameTip::ShowNoAdsTip();
                   return;
                 }
                 if (paid) return;
                 if (!position.empty()) PluginManager::Instance().Event_AdsPos(position);
                 // Set before `pay` runs, so nothing that it sets off can claim again.
                 paid = true;
                 pay();
               }});
}

void ResultPanel::ClearBattleBanners() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (!canvas) return;
  if (canvas->fightUI) canvas->fightUI->HideWarnings();
  for (const Ref<Node>& child : canvas->GetNode().ChildRefs()) {
    if (child && child->Get<SkillTips>() != nullptr) child->Destroy();
  }
}

int ResultPanel::Times(const LuckySlider& slider) { return static_cast<int>(slider.GetRewardTimes()); }

void ResultPanel::UseDoubleCoinItem() { StoreData::SetDoubleCoinCount(StoreData::DoubleCoinCount() - 1); }

void ResultPanel::FlyCoins(const Node& from) {
  if (HomeUI* home = HomeUI::Current()) home->ShowCoinAnim(from.Position());
  AudioManager::Instance().PlaySoundEffect("Sound/CoinCollect");
}

void ResultPanel::NextMap() {
  if (const Ref<SceneArrangementBox> box = SceneArrangementBox::Instance()) box->ClearBox();
}

bool ResultPanel::ReturnHome() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (!canvas) return false;
  if (canvas->fightUI) canvas->fightUI->SetActive(false);
  if (canvas->homeUI) canvas->homeUI->SetActive(true);
  return true;
}

void ResultPanel::Interstitial(std::string_view placement, int level, bool onOppo) {
  // Goes on only where the channel agrees with `onOppo`, so of two calls that differ in that flag
  // at most one can show anything.
  if ((ZOChannel::Instance().GetChannel() == Channel::oppo) != onOppo) return;
  if (Publisher::Instance().IsInterstitialPermitted(placement, level)) ZOManager::Instance().ShowAD(placement);
}

}  // namespace ink

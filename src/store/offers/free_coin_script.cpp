/*
 * Runs the coin parachute as a small state machine: Disable hides it, Drop lowers it frame by
 * frame, and Ready lets it bob where it landed. FreeCoinCheck starts a drop, OnFrame ends the
 * fall, and a watched video in OpenPop pays the coins and returns to Disable. Tweens handle the
 * sway, the tilt and the bob while OnFrame owns the height of the fall, so the old tweens are
 * stopped before a new state sets its own.
 */
#include "store/offers/free_coin_script.h"

#include <cmath>
#include <cstdint>

#include "core/game_timer.h"
#include "core/math/math_util.h"
#include "core/widgets/global_game_tip.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

/// The drop wanders at most this far either side of the middle (canvas units).
constexpr float kMostRange = 150;
/// World units above the fight button where it lands.
constexpr float kLandingAbove = 2;
// The lowest current level at which a drop may start.
constexpr int kFromLevel = 5;
/// Canvas units by which it drifts sideways while it sways.
constexpr float kSwayX = 60;
constexpr float kSwayAngle = 10;
constexpr float kSwaySeconds = 2;
constexpr float kBob = 20;
constexpr float kBobSeconds = 1.5F;
constexpr float kBreathScale = 0.8F;
constexpr float kBreathSeconds = 1.2F;

// Makes a tween run to its target and back again at an even speed.
Tween Swing(Tween tween) { return tween.Eased(Ease::Linear).Looped(Tween::Loop::Yoyo); }

}  // namespace

void FreeCoinScript::OnFirstFrame() {
  ClickedBtn->onClick.Connect(this, &FreeCoinScript::OpenPop);
  // Drawn once, before ResetPosition needs it; its size, whatever the sign, bounds the place of
  // later drops. A value of -90 lets EndX fall between -90 and 90.
  RangeX = Random::Cosmetic().Float(-kMostRange, kMostRange);
  FindLanding();
  // The home screen may have started a drop before this first frame.
  if (state == DropCoinState::Disable) {
    ResetPosition();
    SetState(DropCoinState::Disable);
  }
}

// Without a home screen or its fight button, EndY keeps its last value.
void FreeCoinScript::FindLanding() {
  if (const HomeUI* home = HomeUI::Current(); home != nullptr && home->fightStart) {
    EndY = home->fightStart->GetNode().Position().y + kLandingAbove;
  }
}

void FreeCoinScript::ChangeCoin() {
  // A multiplier of 1.5 and a price of 1000 make a drop of 1500 coins. EnterDrop fixes the amount
  // here and the claim pays that stored value.
  freeCoin = GloBalModel::Value(Enums::GlobalNum::AdCoinMultiply) * static_cast<double>(GameData::CardPackPrice());
  coinText->text = "X" + MathUtil::NumberString(freeCoin);
}

bool FreeCoinScript::FreeCoinCheck() {
  // A balance equal to the price still qualifies, and only a larger one refuses the drop.
  // Requiring Disable keeps a second call from restarting a parachute that is already in the air
  // or waiting.
  if (FreeCoinTimes <= 0 || GameData::Coin() > GameData::CardPackPrice() || state != DropCoinState::Disable ||
      GameData::CurrentLevel() < kFromLevel || !ZOManager::Instance().IsADReady(kVideo)) {
    return false;
  }
  SetState(DropCoinState::Drop);
  return true;
}

void FreeCoinScript::ResetPosition() {
  EndX = Random::Cosmetic().Float(-std::abs(RangeX), std::abs(RangeX));
  GetRect().SetAnchoredPosition({EndX, kStartY});
}

void FreeCoinScript::StopTweens() {
  Tween::StopAll(GetNode());
  Tween::StopAll(*this);
  // The canopy is a node of its own, so its tween is stopped through the stored handle.
  tween.Stop();
}

void FreeCoinScript::SetState(DropCoinState next) {
  state = next;
  switch (next) {
    case DropCoinState::Disable:
      containerBtn->SetActive(false);
      break;
    case DropCoinState::Drop:
      EnterDrop();
      break;
    case DropCoinState::Ready:
      EnterReady();
      break;
  }
}

void FreeCoinScript::EnterDrop() {
  // Comes before the tweens, because the sideways sway is measured from the EndX chosen here.
  ResetPosition();
  ChangeCoin();
  containerBtn->SetActive(true);
  StopTweens();
  parachute->SetLocalAngles({0, 0, kSwayAngle});
  // Both start tilted to +10 degrees, so that the swing to -10 passes evenly through upright.
  GetNode().SetLocalAngles({0, 0, kSwayAngle});
  parachute->SetLocalScale(1);
  tween = Swing(Tween::Rotate(*parachute, {0, 0, -kSwayAngle}, kSwaySeconds, Tween::Turn::Full));
  // Moves x alone, from EndX to 60 units left of it and back, leaving the height to OnFrame.
  Swing(Tween::AnchoredMoveX(GetNode(), EndX - kSwayX, kSwaySeconds));
  Swing(Tween::Rotate(GetNode(), {0, 0, -kSwayAngle}, kSwaySeconds, Tween::Turn::Full));
  FindLanding();
}

void FreeCoinScript::EnterReady() {
  // The sway has to end before the angles are set, or it would tilt the parachute again on its
  // next update.
  StopTweens();
  parachute->SetLocalAngles({0, 0, 0});
  parachute->SetLocalScale(1);
  GetNode().SetLocalAngles({0, 0, 0});
  // Bobs between the landing height and 20 canvas units above it, so it never sinks below where it
  // landed.
  Swing(Tween::AnchoredMoveY(GetNode(), GetRect().AnchoredPosition().y + kBob, kBobSeconds));
  tween = Swing(Tween::ScaleY(*parachute, kBreathScale, kBreathSeconds));
}

void FreeCoinScript::OnFrame() {
  if (state != DropCoinState::Drop) return;
  // The home screen moves on a tall display after the drop has begun, and the fight button with it.
  FindLanding();
  const Vec3 at = GetNode().Position();
  if (at.y > EndY) {
    // Keeps the x that the sway has set. At a speed of 1.5, a frame of 0.02 seconds lowers it by
    // 0.03 world units, so the landing can pass EndY by less than one such step.
    GetNode().SetPosition({at.x, at.y - dropSpeed * Time::Delta(), 0});
  } else {
    SetState(DropCoinState::Ready);
  }
}

void FreeCoinScript::OpenPop() {
  // A claim is accepted during the fall as well as after the landing, but not while an earlier
  // click still waits for its video.
  if (videoPending || state == DropCoinState::Disable) return;
  videoPending = true;
  PluginManager::Instance().ShowRewardsAd(
      kVideo,
      {this, [this](bool watched) {
         videoPending = false;
         if (!watched) {
           GlobalGameTip::ShowNoAdsTip();
           return;
         }
         PluginManager::Instance().Event_AdsPos("daily_freecoin_claim");
         // The cast drops any fraction: 1250.7 pays 1250 coins.
         GameData::AddCoin(static_cast<std::int64_t>(freeCoin));
         FreeCoinTimes -= 1;
         GameData::SetFreeCoinTime(GameTimer::From1970Timestamp() + GloBalModel::Int(Enums::GlobalNum::AdCoinCD));
         HomeUI* home = HomeUI::Current();
         if (home != nullptr) {
           home->ShowCoinAnim(GetNode().Position());
         }
         StopTweens();
         // The state is back at Disable before the home screen updates, since FreeCoinCheck starts
         // a drop from no other state.
         SetState(DropCoinState::Disable);
         if (home != nullptr) home->UpdateUI();
       }});
}

}  // namespace ink

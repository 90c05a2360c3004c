/*
 * Holds the fight paused while the player chooses between gems, a video and giving up. The close
 * button, the countdown, a payment and a watched video all end in Answer, where `answered` lets
 * the first one through and makes later ones do nothing. An unwatched video leaves the choice
 * open.
 */
#include "battle_ui/revive_pop.h"

#include <string>

#include "battle/fight_manager.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"

namespace ink {

constexpr Color kShort{1, 0, 0, 1};  ///< a price that the player cannot pay

void RevivePop::OnFirstFrame() {
  FightManager::Instance().isPau = true;
  PlayOpening();
  CloseBtn->onClick.Connect(this, &RevivePop::CloseClick);
  freeBtn->onClick.Connect(this, &RevivePop::FreeClick);
  diamBtn->onClick.Connect(this, &RevivePop::DiamClick);
  countdownTime = kCountdown;
  DiamText->color = GameData::Diam() >= kPrice ? kWhite : kShort;
}

void RevivePop::OnPhysicsStep() {
  if (answered) return;
  countdownTime -= Time::kPhysicsStep;
  countdownImage->fillAmount = std::max(countdownTime, 0.F) / kCountdown;
  // The number is cut down, so 3.7 s left shows 3 with the image filled to 0.74, and the last
  // second shows 0.
  countdownText->text = std::to_string(std::max(static_cast<int>(countdownTime), 0));
  if (countdownTime < 0) CloseClick();
}

void RevivePop::DiamClick() {
  if (answered) return;
  if (GameData::Diam() < kPrice) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return;
  }
  GameData::AddDiam(-kPrice);
  Answer(true);
}

void RevivePop::FreeClick() {
  if (answered) return;
  PluginManager::Instance().ShowRewardsAd(kVideo, {this, &RevivePop::OnVideo});
}

void RevivePop::OnVideo(bool watched) {
  // The countdown may have answered while the video ran.
  if (answered) return;
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  PluginManager::Instance().Event_AdsPos("revive_ad");
  Answer(true);
}

void RevivePop::CloseClick() { Answer(false); }

void RevivePop::Answer(bool revive) {
  // Marked before Destroy, so that OnDestroyed finds the answer given and does not send a second.
  if (std::exchange(answered, true)) return;
  const Callback<bool> callback = std::move(_callback);
  _callback = {};
  // The fight hears the answer before the pause ends, so it does not run on with the question
  // still open.
  callback(revive);
  FightManager::Instance().isPau = false;
  GetNode().Destroy();
}

// Taken away unanswered, with its fight, it gives the headquarters up.
void RevivePop::OnDestroyed() {
  if (!answered) Answer(false);
}

}  // namespace ink

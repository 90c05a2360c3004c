/*
 * Sells longer ink boosts for gems or a video and shows how much of the boost is left. The saved
 * value is the moment when the boost ends, not a duration, so the remaining time is worked out
 * from the clock on each physics step. Both buttons end in Boost, which moves that moment and pays
 * any reward due for five videos, and InitUI then redraws the prices and marks.
 */
#include "store/offers/ink_pop.h"

#include <algorithm>
#include <string>

#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/math/math_util.h"
#include "core/widgets/global_game_tip.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

using GlobalNum = Enums::GlobalNum;

constexpr float kSecondsPerMinute = 60;
constexpr Color kAffordable = kWhite;

}  // namespace

void InkPop::OnFirstFrame() {
  PlayOpening();
  closeBtn->onClick.Connect(this, &InkPop::Close);
  diamBtn->onClick.Connect(this, &InkPop::DiamClick);
  freeBtn->onClick.Connect(this, &InkPop::FreeClick);
  maxTime = GloBalModel::Value(GlobalNum::StimpackMaxTime);
  curTime = 1;
  InitUI();
  // Decided once on opening; InitUI does not touch the button's visibility.
  freeBtn->GetNode().SetActive(ZOManager::Instance().IsADReady(kVideo));
  // Fills the clock and the bar at once instead of leaving the template's values until the first
  // physics step.
  OnPhysicsStep();
}

void InkPop::InitUI() {
  const LocalizationControl& texts = LocalizationControl::Instance();
  // The setting is in seconds: 300 reads as 5 minutes and 90 as 1.5.
  const std::string minutes =
      MathUtil::ShortestString(GloBalModel::Value(GlobalNum::StimpackTimePerAd) / kSecondsPerMinute);
  for (Text* text : {diamTimeText.Get(), freeTimeText.Get()}) {
    texts.SetTextFont(text);
    text->text = texts.Format("ui_extraink_time", {minutes});
  }
  const int cost = GloBalModel::Int(GlobalNum::StimpackGemsCost);
  diamCostText->text = std::to_string(cost);
  diamCostText->color = cost <= GameData::Diam() ? kAffordable : kRed;
  inkcountText->text = "+" + MathUtil::ShortestString(GloBalModel::Value(GlobalNum::StimpackInk));
  ShowVideoProgress();
}

void InkPop::OnPhysicsStep() {
  // An end that has passed, or was never set, counts as zero seconds left.
  curTime = std::max(GameData::AddInkTime() - GameTimer::From1970Timestamp(), 0);
  // With 900 seconds left of 1800 the bar is half full. More than the longest time still shows a
  // full bar, and a longest time of zero shows an empty one instead of dividing by it.
  timeImage->fillAmount = maxTime > 0 ? std::min(static_cast<float>(curTime) / maxTime, 1.F) : 0;
  timeRemainingText->text = GameTimer::FormatTime(curTime);
}

void InkPop::Boost() {
  const int now = GameTimer::From1970Timestamp();
  // A running boost is extended from its end, a finished one from now. With 600 seconds bought at
  // 1000, an end of 1200 becomes 1800, while an end of 500 becomes 1600.
  const int from = std::max(GameData::AddInkTime(), now);
  GameData::SetAddInkTime(from + GloBalModel::Int(GlobalNum::StimpackTimePerAd));
  ChackDiam();
  OnPhysicsStep();
}

void InkPop::FreeClick() {
  if (videoPending) return;
  videoPending = true;
  PluginManager::Instance().ShowRewardsAd(kVideo, {this, [this](bool watched) {
                                                     videoPending = false;
                                                     if (watched) {
                                                       PluginManager::Instance().Event_AdsPos("extraInk");
                                                       Boost();
                                                     } else {
                                                       GlobalGameTip::ShowNoAdsTip();
                                                     }
                                                     // Runs after a failed video too, so the cost colour
                                                     // and the marks match the present balance and count.
                                                     InitUI();
                                                   }});
}

void InkPop::DiamClick() {
  const int cost = GloBalModel::Int(GlobalNum::StimpackGemsCost);
  // Having exactly the cost is enough; the gems are taken before the boost is granted.
  if (cost <= GameData::Diam()) {
    GameData::AddDiam(-cost);
    Boost();
  } else {
    GlobalGameTip::ShowDiamondNotEnoughTip();
  }
  InitUI();
}

}  // namespace ink

/*
 * Runs the lucky wheel screen, from the choice of button to the reveal of the prize. StartBtnCheck
 * decides whether the next spin is free or costs gems, and GenerateWheelObj builds the prizes;
 * both work from saved values and are run again after each spin. The start, free and video buttons
 * all end in Spin, which draws and pays the prize before the wheel moves, so the turn only shows a
 * settled result. LuckySpin then calls SpinEnd, which brings the buttons back, rebuilds the wheel
 * and opens the reveal.
 */
#include "store/wheel/lucky_spin_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/math/math_util.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/host/screen.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "store/wheel/lucky_spin.h"
#include "store/wheel/lucky_spin_bg.h"
#include "store/wheel/lucky_spin_item.h"
#include "store/wheel/lucky_spin_reveal.h"
#include "store/wheel/spin_prizes.h"

namespace ink {
namespace {

constexpr const char* kSpinDate = "SpinDate";
constexpr const char* kTotalSpinDay = "TotalSpinDay";
constexpr const char* kRemovedIndex = "RemovedIndex";
constexpr const char* kSpinedTimes = "SpinedTimes";
constexpr const char* kFreeTime = "FreeLuckySpinTime";
constexpr const char* kFreeTips = "ui_luckyspin_freetips";
/// When one prize is left, its copies stand round the wheel at this step, so that it fills the wheel.
constexpr float kLoneCopyStep = 30;

// Kept per run rather than in the panel, so that LuckSpinActive can answer when no panel exists.
struct WheelOpen {
  bool active = false;
};

KeyValueStore& Store() { return KeyValueStore::Instance(); }

// Saves at once, so a single change is not left waiting for a later save. Code that changes
// several keys together sets them on the store and saves once.
void SaveInt(std::string_view key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

void SaveString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  Store().Save();
}

void CountSpin() { SaveInt(kSpinedTimes, Store().GetInt(kSpinedTimes) + 1); }

// The wait counts from now, not from the time the last free spin fell due, so unused free spins do
// not add up.
void PutOffFreeSpin() { SaveInt(kFreeTime, GameTimer::From1970Timestamp() + GameData::FreeLuckySpinCD); }

}  // namespace

bool LuckySpinPanel::LuckSpinActive() { return PerRun<WheelOpen>().active; }

int LuckySpinPanel::SpinCost() { return GloBalModel::Int(Enums::GlobalNum::SpinStartPrice); }

// With remove mode off nothing counts as removed, whatever list the store still holds.
std::vector<int> LuckySpinPanel::RemovedIndexes() const {
  if (!enableRemoveMode) return {};
  return SpinPrizes::ParseRemoved(Store().GetString(kRemovedIndex));
}

void LuckySpinPanel::OnFirstFrame() {
  PerRun<WheelOpen>().active = true;
  StartBtnCheck();
  SplitLights();
  GenerateWheelObj();
  startBtn->onClick.Connect(this, &LuckySpinPanel::OnStartClicked);
  freeBtn->onClick.Connect(this, &LuckySpinPanel::OnStartClicked);
  videoBtn->onClick.Connect(this, &LuckySpinPanel::OnVideoClicked);
  closeBtn->onClick.Connect(this, &LuckySpinPanel::OnReturnClicked);
  if (Screen::Instance().Tallness() > kTallScreen) {
    Rect& top = topRect->GetRect();
    top.SetAnchoredPosition(top.AnchoredPosition() - Vec2(0, kTallDrop));
  }
}

void LuckySpinPanel::OnDestroyed() {
  PerRun<WheelOpen>().active = false;
  // The time is updated before the home screen, if there is one, redraws its red marks.
  LuckySpinModel::UpgradeRedPointTime();
  if (HomeUI* home = HomeUI::Current()) home->ShowRed();
}

void LuckySpinPanel::StartBtnCheck() {
  const int cost = SpinCost();
  spinCostText->text = MathUtil::NumberString(cost);
  const int now = GameTimer::From1970Timestamp();
  // With no time stored the default is now, which is not later than now, so the first spin is
  // free.
  FreeSpin = Store().GetInt(kFreeTime, now);
  const bool waiting = now < FreeSpin;
  freeBtn->SetActive(!waiting);
  startBtn->SetActive(waiting);
  // The video is offered only beside the paid spin, and only when an ad is ready at this check.
  videoBtn->SetActive(waiting && ZOManager::Instance().IsADReady(kVideo));
  freeSpinText->GetNode().SetActive(waiting);
  if (!waiting) {
    status = LuckySpinStatus::Free;
    spinCostText->color = kWhite;
    return;
  }
  const bool affordable = GameData::Diam() >= cost;
  // The price turns red when the gems do not cover it. The start button stays up even then, and a
  // press shows the tip instead of spinning.
  status = affordable ? LuckySpinStatus::Gem : LuckySpinStatus::Unable;
  spinCostText->color = affordable ? kWhite : kRed;
}

void LuckySpinPanel::ShowBalances(int coins, int gems) {
  coinText->text = MathUtil::NumberString(coins);
  gemText->text = MathUtil::NumberString(gems);
}

void LuckySpinPanel::GenerateWheelObj() {
  ShowBalances(GameData::Coin(), GameData::Diam());
  // The first build on a new date moves on to the next day's prizes and puts all slices back. It
  // has to come before the removed list and the day number are read below, or the wheel would be
  // built from yesterday's values.
  if (const std::string today = GameTimer::GetTodayDateString(); today != Store().GetString(kSpinDate)) {
    Store().SetString(kSpinDate, today);
    Store().SetInt(kTotalSpinDay, Store().GetInt(kTotalSpinDay) + 1);
    Store().SetString(kRemovedIndex, "");
    Store().SetInt(kSpinedTimes, 0);
    Store().Save();
  }
  const std::vector<int> removed = RemovedIndexes();
  // The wedges are counted from the removed list, and the prizes below skip the same indexes, so
  // the two stay matched.
  const int count = GameData::LuckSpins - static_cast<int>(removed.size());
  luckySpinBg->RefreshPices(count);
  const float slice = 360.F / static_cast<float>(std::max(count, 1));

  spinList = SpinPrizes::WheelOrder(LuckySpinModel::Instance().GetLuckySpinList(Store().GetInt(kTotalSpinDay)));
  if (spinList.empty()) Log::Error("spinList为空");
  if (spinList.empty() || std::ssize(spinList) > GameData::LuckSpins) {
    Log::Error(fmt::format("错误的count{}", spinList.size()));
  }

  for (const Ref<LuckySpinItem>& old : spinObjs) {
    // The old prizes go at once, so that none of them shares the wheel with its replacement.
    if (old) old->GetNode().DestroyNow();
  }
  spinObjs.clear();
  const Vec3 centre = rotateCenter->Position();
  // A list that is too long is logged above and cut to the wheel's size here; an empty one leaves
  // the wheel without prizes.
  const int rows = std::min(static_cast<int>(spinList.size()), GameData::LuckSpins);
  for (int i = 0; i < rows; ++i) {
    if (std::ranges::find(removed, i) != removed.end()) continue;
    auto& item = spinOBj->Make(spinParent.Get()).Require<LuckySpinItem>();
    // The angle goes by prizes already placed, not by the row's index, so the gaps close up. With
    // 12 slices and index 2 removed, row 3 is the third prize and stands at 2 * 360 / 11, about 65
    // degrees.
    item.GetNode().RotateAround(centre, kForward, slice * static_cast<float>(spinObjs.size()));
    item.Fill(spinList[i], cardAtlas, homeAtlas);
    spinObjs.emplace_back(item);
  }
  // The copies join spinObjs too, so the next build clears them with the rest.
  if (spinObjs.size() == 1) {
    const LuckySpinVo lone = spinObjs.front()->vo;
    for (int step = 1; step < GameData::LuckSpins; ++step) {
      auto& copy = spinOBj->Make(spinParent.Get()).Require<LuckySpinItem>();
      copy.GetNode().RotateAround(centre, kForward, kLoneCopyStep * static_cast<float>(step));
      copy.Fill(lone, cardAtlas, homeAtlas);
      spinObjs.emplace_back(copy);
    }
  }
}

// Serves both the start and the free button; the status from the last check, not the button
// pressed, decides how the spin is paid for. Presses are dropped while the wheel turns or a video
// is pending.
void LuckySpinPanel::OnStartClicked() {
  if (luckySpin->spinning || videoAsked) return;
  switch (status) {
    case LuckySpinStatus::Unable:
      GlobalGameTip::ShowDiamondNotEnoughTip();
      return;
    case LuckySpinStatus::Gem:
      // The status is that of the last check; gems spent since must not take the balance below 0.
      if (GameData::Diam() < SpinCost()) {
        StartBtnCheck();
        GlobalGameTip::ShowDiamondNotEnoughTip();
        return;
      }
      StopRewind();
      // The gems are taken before Spin refreshes the balances, so the player sees the cost leave
      // as the wheel starts.
      GameData::AddDiam(-SpinCost());
      CountSpin();
      Spin(false, "False");
      return;
    case LuckySpinStatus::Free:
      StopRewind();
      CountSpin();
      PutOffFreeSpin();
      Spin(true, "True");
      return;
  }
  Log::Error(fmt::format("错误的状态 {}", static_cast<int>(status)));
}

void LuckySpinPanel::OnVideoClicked() {
  if (luckySpin->spinning || videoAsked) return;
  // Holds off the start, free and video buttons until OnVideo reports back.
  videoAsked = true;
  ZOManager::Instance().ShowRewardVideo(kVideo, {this, &LuckySpinPanel::OnVideo});
}

void LuckySpinPanel::OnVideo(bool watched) {
  // Cleared first, so that the buttons work again whether or not the video was watched.
  videoAsked = false;
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  if (luckySpin->spinning) return;
  StopRewind();
  CountSpin();
  // A video spin also puts the next free spin off.
  PutOffFreeSpin();
  Spin(false, "True");
}

// The two arguments are separate because a video spin is reported as free but drawn without the
// free rule.
void LuckySpinPanel::Spin(bool freeRule, std::string_view isFree) {
  const std::vector<int> removed = RemovedIndexes();
  Result = SpinPrizes::Draw(spinList, removed, freeRule);
  // The balances show the prize once the wheel has stopped on it.
  ShowBalances(GameData::Coin(), GameData::Diam());
  // An index past the end of the list pays nothing, and with `paid` empty OpenReveal shows nothing
  // for it.
  if (Result < std::ssize(spinList)) {
    paid = spinList[Result];
    paidAmount = SpinPrizes::Pay(*paid);
  } else {
    paid.reset();
  }
  PluginManager::Instance().CustomEvent(kEvent, {{"IsFree", std::string(isFree)}});
  HideBtn();
  // StartSpin reads RemovedCount for its slice angle, so the drawn slice may be taken off only
  // afterwards. With 3 of 12 gone the wheel on screen has slices of 40 degrees; removing first
  // would make it reckon with 45.
  luckySpin->StartSpin({this, &LuckySpinPanel::SpinEnd}, SpinPrizes::VisiblePosition(Result, removed));
  // Taken off in the frame that paid for it, so that no restart can win the same slice twice.
  if (enableRemoveMode) RemoveOneIndex(Result);
}

// By now the store already lacks the slice just won, so both the rewind and the rebuild work with
// the new number of slices.
void LuckySpinPanel::SpinEnd() {
  ShowBtn();
  if (enableRemoveMode) CalRewindAngel();
  GenerateWheelObj();
  StartBtnCheck();
  OpenReveal();
}

void LuckySpinPanel::OpenReveal() {
  if (!paid) return;
  // The reveal is made beside the panel, not under it, so it does not go when the panel is
  // destroyed.
  Node* parent = GetNode().Parent();
  switch (paid->AwardType) {
    case SpinPrizes::kCard:
      // A card id that the model does not know opens no reveal.
      if (const CardVO* card = CardModel::Instance().GetCardById(paid->CardId)) {
        Make<LuckySpinGetCardPanel>("UI/LuckySpinGetCard", parent).card = *card;
      }
      break;
    case SpinPrizes::kCoins:
      // Shows the amount that Pay returned, so the reveal matches what was credited.
      Make<LuckSpinGetMoney>("UI/LuckySpinGetDiamAndGold", parent).Init(LuckSpinGetMoney::kCoins, paidAmount);
      break;
    case SpinPrizes::kGems:
      Make<LuckSpinGetMoney>("UI/LuckySpinGetDiamAndGold", parent).Init(LuckSpinGetMoney::kGems, paidAmount);
      break;
    default:
      break;
  }
}

void LuckySpinPanel::OnReturnClicked() {
  // While the wheel turns, its callback still has to rebuild this panel and open the reveal, so
  // closing is refused.
  if (luckySpin->spinning) return;
  block->SetActive(true);
  GetNode().Destroy();
}

void LuckySpinPanel::RemoveOneIndex(int index) {
  // Once kMostRemoved slices are off, the next win clears the list instead of adding to it, and
  // the rebuild after that spin shows a full wheel.
  if (RemovedCount() >= kMostRemoved) {
    Store().SetString(kRemovedIndex, "");
    Store().SetInt(kSpinedTimes, 0);
    Store().Save();
    StartBtnCheck();
    return;
  }
  // Each win is appended after a dash: a list that ends in 4 and gains 7 ends in 4-7. ParseRemoved
  // reads this text back.
  SaveString(kRemovedIndex, fmt::format("{}-{}", Store().GetString(kRemovedIndex), index));
}

// Fewer slices make a wider step, so the angle where the wheel stopped may no longer be a multiple
// of it. This turns the wheel to the nearest one, so that a slice again stands squarely under the
// pointer.
void LuckySpinPanel::CalRewindAngel() {
  const int removed = RemovedCount();
  if (removed < 1) return;
  const int left = GameData::LuckSpins - removed;
  const float step = 360.F / static_cast<float>(left);
  const float current = luckySpin->Angle();
  int nearest = 0;
  // The count includes `left` itself, which is a full turn. With 9 slices the step is 40, and from
  // 350 the nearest is 9 * 40 = 360, only 10 away, where 320 would be 30 away.
  for (int b = 1; b <= left; ++b) {
    if (std::abs(step * static_cast<float>(b) - current) < std::abs(step * static_cast<float>(nearest) - current)) {
      nearest = b;
    }
  }
  Node& wheel = luckySpin->GetNode();
  // Straight from the present angle to the slice's, past 360 if that is nearer.
  reweindTween = Tween::Value(wheel, current, step * static_cast<float>(nearest), kRewindSeconds, [&wheel](float z) {
                   wheel.SetLocalAngles({0, 0, z});
                 }).Eased(Ease::Linear);
}

// The block goes up only when the fade ends; until then the check on `spinning` in the click
// handlers turns presses away.
void LuckySpinPanel::HideBtn() {
  btnTween.Stop();
  btnTween2.Stop();
  btnTween = Tween::Fade(*startBtnGroup, kFadedAlpha, kFadeSeconds).Then({this, [this] {
                                                                            block->SetActive(true);
                                                                            StartBtnCheck();
                                                                          }});
  btnTween2 = Tween::Fade(*videoBtnGroup, kFadedAlpha, kFadeSeconds);
}

void LuckySpinPanel::ShowBtn() {
  // Fades still running from HideBtn are stopped first, so that two do not pull the same group's
  // alpha in opposite directions.
  btnTween.Stop();
  btnTween2.Stop();
  btnTween = Tween::Fade(*startBtnGroup, 1, kFadeSeconds).Then({this, [this] { block->SetActive(false); }});
  btnTween2 = Tween::Fade(*videoBtnGroup, 1, kFadeSeconds);
}

void LuckySpinPanel::SplitLights() {
  singelObj.clear();
  doubleObj.clear();
  int position = 0;
  // Visit also passes the parent itself, which is skipped so that it is neither counted nor
  // switched off with its lights. The 1st, 3rd and 5th lights go to doubleObj, the others to
  // singelObj.
  lightTrans->Visit([&](Node& each) {
    if (&each == lightTrans.Get()) return;
    (position % 2 == 0 ? doubleObj : singelObj).emplace_back(each);
    ++position;
  });
}

void LuckySpinPanel::Blink() {
  lightTimer += Time::Delta();
  const auto light = [](const std::vector<Ref<Node>>& lights, bool on) {
    for (const Ref<Node>& each : lights) each->SetActive(on);
  };
  // The longer time is tested first, as it also passes the shorter test. With lightsTime at 0.5
  // the doubleObj lights are on from 0.5 to 1 second, then the singelObj ones until the timer, set
  // back to 0, passes 0.5 again.
  if (lightTimer > 2 * lightsTime) {
    light(singelObj, true);
    light(doubleObj, false);
    lightTimer = 0;
  } else if (lightTimer > lightsTime) {
    light(doubleObj, true);
    light(singelObj, false);
  }
}

void LuckySpinPanel::OnFrame() {
  // While a free spin is ready there is nothing to count down; the other two states both wait for
  // one.
  if (status != LuckySpinStatus::Free) {
    const int left = FreeSpin - GameTimer::From1970Timestamp();
    // Written when the second changes, not every frame.
    if (left != shownLeft) {
      shownLeft = left;
      const LocalizationControl& texts = LocalizationControl::Instance();
      texts.SetTextFont(freeSpinText.Get());
      freeSpinText->text = fmt::format("{}:{}", texts.GetString(kFreeTips), GameTimer::FormatTime(left));
    }
    // Zero left is exactly when StartBtnCheck stops waiting, so this call makes the status Free
    // and the countdown ends.
    if (left <= 0) StartBtnCheck();
  }
  Blink();
}

}  // namespace ink

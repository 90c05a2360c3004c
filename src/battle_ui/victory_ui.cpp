/*
 * Shows the reward of a won fight, lets the player claim it plainly or multiplied, pays it and
 * goes home. OnFirstFrame picks a normal level, a bonus boss or the event and connects that mode's
 * buttons. The screen stays blocked while its coin texts animate; then the reward row appears and
 * the slider's arrow starts. Claims pay through PayNormal or PayBonusOrEvent, and both add the
 * coins and choose the next map. Payment has to come before the node is destroyed, because
 * OnDestroyed works with the level that a normal claim has raised.
 */
#include "battle_ui/victory_ui.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/units/stronghold_entity.h"
#include "battle_ui/lucky_slider.h"
#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/math/math_util.h"
#include "data/cards/commander_models.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "store/goods/bundle.h"
#include "store/offers/begin_pack_pop.h"
#include "store/offers/commander_pack_pop.h"
#include "store/offers/treasure_script.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_manager.h"
#include "store/tasks/task_model.h"

namespace ink {
namespace {

// On a normal level the coins count from 1 s to 1.6 s after the screen is set up; in the other two
// modes they are typed out from 0.3 s to 0.9 s.
constexpr float kCountUpDelay = 1;
constexpr float kTypeOutDelay = 0.3F;
constexpr float kCountSeconds = 0.6F;
constexpr int kPassLevelTask = 3;
/// A normal level pays its coins twice over, by either claim.
constexpr int kNormalWinTimes = 2;
/// Until its bar stops, a multiplied claim shows this multiplier.
constexpr int kShownTimes = 2;

std::string Count(int count) { return "X" + std::to_string(count); }

/// Writes the text out one character after another.
void TypeOut(Text& text, std::string full, float seconds) {
  // The length is read before the text is moved into the callback. The tweened value is cut to a
  // whole number, so "1250" appears as 1, 12, 125 and, once the value reaches 4, in full.
  const auto length = static_cast<float>(full.size());
  Tween::Value(text, 1, length, seconds, [&text, full = std::move(full)](float shown) {
    text.text = full.substr(0, static_cast<std::size_t>(shown));
  }).Eased(Ease::Linear);
}

Node& RowOf(const Text& label) { return *label.GetNode().Parent(); }

}  // namespace

void VoctoryUI::OnEnabled() { ZOManager::Instance().ShowNativeAd(); }

void VoctoryUI::OnDisabled() { ZOManager::Instance().HideNativeAd(); }

void VoctoryUI::OnFirstFrame() {
  ClearBattleBanners();
  // The bonus flag is tested first, so it wins if both are set. Connecting inside the branches
  // keeps a button from running the handler of another mode, which pays by other rules.
  const FightManager& fight = FightManager::Instance();
  if (fight.isFightBouns) {
    eventVoideBtn->onClick.Connect(this, &VoctoryUI::BonusVoideClick);
    eventReceiveBtn->onClick.Connect(this, &VoctoryUI::BonusReceiveClick);
    InitBonusOrEvent(false);
  } else if (fight.isFightEvent) {
    eventVoideBtn->onClick.Connect(this, &VoctoryUI::EventVoideClick);
    eventReceiveBtn->onClick.Connect(this, &VoctoryUI::EventReceiveClick);
    InitBonusOrEvent(true);
  } else {
    voideReceiveBtn->onClick.Connect(this, &VoctoryUI::VoideReceiveClick);
    continueBtn->onClick.Connect(this, &VoctoryUI::ContinueClick);
    receiveBtn->onClick.Connect(this, &VoctoryUI::ReceiveClick);
    InitNormal();
  }
}

void VoctoryUI::InitNormal() {
  luckySlider->InitSlider();
  UIPopAnim::Show(*mask, *container, nullptr);
  block->SetActive(true);
  // OnFrame writes voidCoinText while this row is active, so the row stays hidden until the
  // count-up is over; otherwise both would write the same label.
  RowOf(*rewardText).SetActive(false);
  RowOf(*eventRewardText).SetActive(false);

  videoReady = ZOManager::Instance().IsADReady(kVideo);
  RevealReceive(*receiveBtn, videoReady);

  AudioManager::Instance().PlaySoundEffect("Sound/Victory");
  coinBox->SetActive(true);
  treasureBox->SetActive(false);
  eventBox->SetActive(false);
  luckySlider->SetActive(false);
  const int level = GameData::CurrentLevel();
  levelText->text = LocalizationControl::Instance().Format("ui_battle_result_wave", {std::to_string(level)});
  LocalizationControl::Instance().SetTextFont(levelText.Get());

  const LevelVO& row = *LevelsModel::Instance().GetLevelsById(level);
  coinValue = row.Coin;
  BoxType = row.RewardBoxDrop;
  coinText->text = std::to_string(kNormalWinTimes * coinValue);
  voidCoinText->text = std::to_string(kNormalWinTimes * kShownTimes * coinValue);

  // The level counters rise when the reward is claimed, so this still reports the level that was
  // fought.
  PluginManager::Instance().Event_LevelComplete(GameData::TotalLevel());
  FightManager& fight = FightManager::Instance();
  fight.waveShowCount = 0;

  const int items = StoreData::DoubleCoinCount();
  if (items > 0) {
    coinX3Icon->SetActive(true);
    voideIcon->SetActive(false);
    coinX3CountText->text = Count(items);
  }
  // The first level's multiplied claim is free, as VoideReceiveClick decides, so it shows neither
  // the item's icon nor the video's. On later levels without an item the claim needs a video, and
  // the slider and button are hidden when none is ready.
  if (level == 1) {
    coinX3Icon->SetActive(false);
    voideIcon->SetActive(false);
    coinX3CountText->text = Count(items);
  } else if (items < 1) {
    luckySlider->SetActive(videoReady);
    voideReceiveBtn->SetActive(videoReady);
  }

  CallAfter(kCountUpDelay, &VoctoryUI::CountUp);
  // The labels start from the level's own coins and count up to include those of the fight. With
  // 100 from the row and 35 from the fight, coinValue becomes 135 and the labels run from 200 to
  // 270 and from 400 to 540. The claims read coinValue, so the full sum is stored at once and not
  // when the count ends.
  countFrom = coinValue;
  coinValue += static_cast<int>(fight.CoinValue);

  TaskModel::GetInstance().AddTaskCount(TaskType::FinishLevels, 1, true);
  BattlePassManager::Instance().AddTaskProgress(kPassLevelTask, 1);
  BattlePassManager::Instance().NewDayCheck();
  // The total is tested before the win is added: at 480 a win still pays and makes 500, and at 500
  // it pays nothing.
  if (BattlePassData::GetTodayExpGot() <= kDailyExpCap) {
    BattlePassData::AddExp(kWinExp);
    BattlePassData::AddTodayExpGot(kWinExp);
  }
  Interstitial("level_win", level, true);
}

void VoctoryUI::CountUp() {
  Tween::Value(*this, static_cast<float>(countFrom), static_cast<float>(coinValue), kCountSeconds,
               [this](float x) {
                 const int shown = static_cast<int>(x);
                 coinText->text = std::to_string(kNormalWinTimes * shown);
                 voidCoinText->text = std::to_string(kNormalWinTimes * kShownTimes * shown);
               })
      .Eased(Ease::Linear)
      .Then({this, &VoctoryUI::OnCountedUp});
}

void VoctoryUI::OnCountedUp() {
  block->SetActive(false);
  // The bar is shown wherever the multiplied claim is offered: with a video, for free, or for an item.
  luckySlider->SetActive(voideReceiveBtn->IsActive());
  RowOf(*rewardText).SetActive(true);
  luckySlider->ArrowStart();
}

void VoctoryUI::InitBonusOrEvent(bool event) {
  isEvent = event;
  eventLuckySlider->InitSlider();
  UIPopAnim::Show(*mask, *container, nullptr, {}, UIPopAnim::kDarkMaskAlpha);
  block->SetActive(true);
  RowOf(*rewardText).SetActive(false);
  RowOf(*eventRewardText).SetActive(false);
  AudioManager::Instance().PlaySoundEffect("Sound/Victory");
  coinBox->SetActive(false);
  treasureBox->SetActive(false);
  CardIcon->SetActive(isEvent);
  luckySlider->SetActive(false);
  eventLuckySlider->SetActive(false);
  eventBox->SetActive(true);

  FightManager& fight = FightManager::Instance();
  const int fightCoins = static_cast<int>(fight.CoinValue);
  if (isEvent) {
    levelText->text = LocalizationControl::Instance().GetString("general_accomplish");
    LocalizationControl::Instance().SetTextFont(levelText.Get());
    coinValue = GloBalModel::Int(Enums::GlobalNum::Event1Coins) + fightCoins;
    gems = GloBalModel::Int(Enums::GlobalNum::Event1Gems);
    eventHeroText->text = MathUtil::ShortestString(GloBalModel::Value(Enums::GlobalNum::Event1Commander));
  } else {
    levelText->text.clear();
    // The bonus level that was offered, which is the one that was fought.
    const BonusLevelVO* row = BonusLevelModel::Instance().GetBonusLevelById(fight.bonusLevelId);
    // Without a row for the level, the win still pays the coins of the fight, but no gems.
    coinValue = (row != nullptr ? row->BonusLevelCoin : 0) + fightCoins;
    gems = row != nullptr ? row->BonusLevelGems : 0;
  }
  eventDiamText->text = std::to_string(gems);
  BoxType = 0;
  eventCoinText->text = std::to_string(coinValue);
  // These modes do not double the base: 135 coins show as 135 and 270, where a normal level shows
  // 270 and 540.
  eventVoideCoinText->text = std::to_string(kShownTimes * coinValue);
  fight.waveShowCount = 0;
  // Kept for OnTypedOut, so that the slider and the button agree even if the video's state changes
  // while the text is typed.
  videoReady = ZOManager::Instance().IsADReady(kVideo);

  const int items = StoreData::DoubleCoinCount();
  EventCoinX3Icon->SetActive(items >= 1);
  EventCoideIcon->SetActive(items < 1);
  EventCoinX3CountText->text = Count(items);
  if (items < 1) {
    eventLuckySlider->SetActive(videoReady);
    eventVoideBtn->SetActive(videoReady);
  }

  CallAfter(kTypeOutDelay, &VoctoryUI::TypeOut);
  if (isEvent) {
    PluginManager::Instance().CustomEvent("event_bug_success");
  } else {
    TaskModel::GetInstance().AddTaskCount(TaskType::PlayedBonusLevel, 1, true);
  }
  Interstitial("level_win", GameData::CurrentLevel(), true);
}

void VoctoryUI::TypeOut() {
  ink::TypeOut(*eventCoinText, std::to_string(coinValue), kCountSeconds);
  ink::TypeOut(*eventVoideCoinText, std::to_string(kShownTimes * coinValue), kCountSeconds);
  // The wait is as long as the two texts take, so OnTypedOut runs as they finish.
  Tween::Wait(*this, kCountSeconds).Then({this, &VoctoryUI::OnTypedOut});
}

void VoctoryUI::OnTypedOut() {
  block->SetActive(false);
  eventLuckySlider->SetActive(videoReady || StoreData::DoubleCoinCount() > 0);
  RowOf(*eventRewardText).SetActive(true);
  eventLuckySlider->ArrowStart();
}

void VoctoryUI::OnFrame() {
  if (RowOf(*rewardText).IsActive()) {
    rewardText->text = "x" + MathUtil::ShortestString(luckySlider->GetRewardTimes());
    // This is the product that VoideReceiveClick pays: 135 coins at a multiplier of 3 show 810.
    voidCoinText->text = std::to_string(coinValue * Times(*luckySlider) * kNormalWinTimes);
  }
  if (RowOf(*eventRewardText).IsActive()) {
    eventRewardText->text = "x" + MathUtil::ShortestString(eventLuckySlider->GetRewardTimes());
    eventVoideCoinText->text = std::to_string(coinValue * Times(*eventLuckySlider));
  }
}

void VoctoryUI::ReceiveClick() {
  if (!BeginClaim()) return;
  // Widened before the multiplication, so that a large reward does not overflow an int.
  PayNormal(std::int64_t{coinValue} * kNormalWinTimes);
  // Without a crate the screen closes at once. With one it stays open, and ContinueClick later
  // flies the coins and closes it.
  if (BoxType != 0) {
    ShowTreasure();
  } else {
    FlyCoins(receiveBtn->GetNode());
    Close();
  }
  if (HomeUI* home = HomeUI::Current()) home->UpdateUI();
  // PayNormal has already moved on to the next level, so 1 is taken off to name the level fought:
  // after a win at 7 the counter stands at 8, and 7 is passed on, as in InitNormal.
  Interstitial("level_win", GameData::CurrentLevel() - 1, false);
}

void VoctoryUI::VoideReceiveClick() {
  if (IsSettled()) return;
  // Stopped before the claim begins, because the payment reads the slider only when the callback
  // runs, which may be after a video.
  luckySlider->ArrowStop();
  const bool free = StoreData::DoubleCoinCount() > 0 || GameData::CurrentLevel() == 1;
  ClaimMultiplied(free, "doublerewards_win",
                  {this, [this] {
                     PayNormal(std::int64_t{coinValue} * Times(*luckySlider) * kNormalWinTimes);
                     if (BoxType != 0) {
                       ShowTreasure();
                     } else {
                       FlyCoins(receiveBtn->GetNode());
                       CloseLater();
                     }
                   }});
}

// Raises both level counters, so whatever reads CurrentLevel afterwards, such as StartLessons and
// OfferBundles, sees the level reached and not the one won.
void VoctoryUI::PayNormal(std::int64_t coins) {
  GameData::AddCoin(coins);
  GameData::SetCurrentLevel(GameData::CurrentLevel() + 1);
  GameData::SetTotalLevel(GameData::TotalLevel() + 1);
  NextMap();
}

void VoctoryUI::ShowTreasure() {
  coinBox->SetActive(false);
  treasureBox->SetActive(true);
  treasureIcon->sprite =
      Sprite::Load(BoxType == TreasureScript::kPrime ? "Atlas/Crates/supply cratePB" : "Atlas/Crates/supply crateB");
  GameData::SetTreasureCount(BoxType, 1);
  // The opening time is written only if the count reads 1 after the crate was handed over;
  // otherwise the stored time is left alone. It is the current time plus the wait configured for
  // this kind of crate.
  if (GameData::GetTreasureCount(BoxType) == 1) {
    const auto wait =
        BoxType == TreasureScript::kPrime ? Enums::GlobalNum::PrimeBoxOpenTime : Enums::GlobalNum::NormalBoxOpenTime;
    GameData::SetTreasureTime(BoxType, PluginManager::Instance().UnixTimeFrom1970() + GloBalModel::Int(wait));
  }
}

void VoctoryUI::ContinueClick() {
  // A press counts once, and not before ShowTreasure has put the crate up.
  if (continued || !treasureBox->IsActive()) return;
  continued = true;
  FlyCoins(receiveBtn->GetNode());
  if (HomeUI* home = HomeUI::Current()) home->ShowTreasureAnim(treasureIcon->Position(), BoxType);
  Close();
}

void VoctoryUI::BonusReceiveClick() {
  if (!BeginClaim()) return;
  PayBonusOrEvent(coinValue, gems);
  FlyCoins(eventReceiveBtn->GetNode());
  Close();
  // Nothing is taken off the level here, since a bonus or event win leaves the counter where it
  // was.
  Interstitial("level_win", GameData::CurrentLevel(), false);
}

void VoctoryUI::BonusVoideClick() {
  if (IsSettled()) return;
  eventLuckySlider->ArrowStop();
  ClaimMultiplied(StoreData::DoubleCoinCount() > 0, "", {this, &VoctoryUI::FightBonusReward});
}

void VoctoryUI::FightBonusReward() {
  // The multiplier applies to the coins alone: 135 coins and 10 gems at a multiplier of 3 pay 405
  // coins and 10 gems.
  PayBonusOrEvent(std::int64_t{coinValue} * Times(*eventLuckySlider), gems);
  FlyCoins(eventVoideBtn->GetNode());
  CloseLater();
}

// The event's claims are the bonus boss's; PayBonusOrEvent adds the event's card draw.
void VoctoryUI::EventReceiveClick() { BonusReceiveClick(); }

void VoctoryUI::EventVoideClick() {
  if (IsSettled()) return;
  eventLuckySlider->ArrowStop();
  ClaimMultiplied(StoreData::DoubleCoinCount() > 0, "bug_success", {this, &VoctoryUI::FightEventReward});
}

void VoctoryUI::FightEventReward() { FightBonusReward(); }

void VoctoryUI::PayBonusOrEvent(std::int64_t coins, int diamonds) {
  GameData::AddCoin(coins);
  GameData::AddDiam(diamonds);
  NextMap();
  // The swarm's commander card is drawn as it is claimed, by either claim.
  if (isEvent) GetCardPanel::Open(Enums::GetCardType::heroPool);
}

void VoctoryUI::StartLessons() {
  // The levels after the win from which each lesson is offered; when several start at once the last one points.
  constexpr int kPassLevel = 3;
  constexpr int kStoreLevel = 5;
  constexpr int kStoreGems = 20;
  constexpr int kHeroLevel = 11;
  constexpr int kEventLevel = 22;
  const int level = GameData::CurrentLevel();
  // The pass and store lessons point at a button that opens their page; without the page the press would do
  // nothing and the overlay would hold every other touch, so they wait for a win after the page is in the game.
  const bool passPage = Template::Find("UI/BattlePassPanel") != nullptr;
  const bool storePage = Template::Find("UI/MallPage") != nullptr;
  // A lesson starts while its saved progress is 0. With all of them at 0 and both pages present,
  // reaching level 5 starts the mall, pass and store lessons in that order.
  if (GuideData::GuideMall() == 0) GuideController::Instance().ShowMallGuide();
  if (level >= kPassLevel && passPage && GuideData::GuidePass() == 0) GuideController::Instance().ShowPassGuide();
  if (level >= kStoreLevel && storePage && GuideData::GuideStore() == 0) {
    GameData::AddDiam(kStoreGems);
    GuideController::Instance().ShowStoreGuide();
  }
  if (level >= kHeroLevel && GuideData::GuideHero() == 0) {
    const std::vector<int> commanders = CommonderModel::Instance().GetCommonderId();
    // The first commander's card level is set before the lesson opens. An empty list skips this
    // gift, but the lesson is still shown.
    if (!commanders.empty()) GameData::SetCardLevel(commanders.front(), 1, true);
    GuideController::Instance().ShowHeroGuide();
  }
  if (level >= kEventLevel && GuideData::GuideEvent() == 0) GuideController::Instance().ShowEventGuide();
}

void VoctoryUI::OfferBundles() {
  // The levels after the win at which each bundle is offered, while it is not bought and its video is ready.
  constexpr int kBeginnerLevels[] = {6, 16, 26};
  constexpr int kCommanderLevels[] = {13, 25, 35};
  const int level = GameData::CurrentLevel();
  // The two lists share no level, so one closing offers at most one bundle. Winning level 5
  // reaches 6 and can offer the beginner bundle; at 7 neither is offered.
  const auto offer = [level](const auto& levels, const Bundle& bundle, const char* path) {
    if (std::ranges::find(levels, level) == std::end(levels) || bundle.Bought()) return;
    if (ZOManager::Instance().IsADReady(bundle.product)) Make(path, &MainCanvas::Instance()->GetNode());
  };
  offer(kBeginnerLevels, Bundle::kBeginner, BeginPackPop::kPath);
  offer(kCommanderLevels, Bundle::kCommander, CommanderPackPop::kPath);
}

void VoctoryUI::CloseLater() {
  block->SetActive(true);
  GetNode().DestroyAfter(sliderDelayTime);
}

void VoctoryUI::Close() { GetNode().Destroy(); }

// Close and CloseLater both end here, so the way home is the same for a plain and a multiplied
// claim. If ReturnHome answers false, none of the steps below run.
void VoctoryUI::OnDestroyed() {
  if (!ReturnHome()) return;
  StartLessons();
  MainCanvas::Instance()->ShowNextLevel();
  if (const Ref<StrongholdEntity> headquarters = EntityManager::Instance().strongHold) headquarters->InitStro();
  OfferBundles();
}

}  // namespace ink

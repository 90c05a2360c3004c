/*
 * Plays the home screen's offers as a player would: a test sets the save and the publisher's video
 * mode, taps a control, waits, and reads back the balances, pop-ups and toasts. The video mode
 * decides whether a video pays, fails or is not to be had, so it is set before the step that
 * depends on it. Save values are likewise set before the redraw or pop-up that reads them. The
 * last fixture boots its own game, because its offer appears during the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "store/offers/bundle_pop.h"
#include "store/offers/cur_add_coin.h"
#include "store/offers/free_coin_script.h"
#include "store/offers/ink_pop.h"
#include "support/play_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;
using DropCoinState = FreeCoinScript::DropCoinState;

/// Seconds for a pop-up to open and take touches, and for a video's answer and the fly-ins to come.
constexpr float kOpening = 0.5F;
constexpr float kSettle = 1;

/// The home screen of a player past the store's level.
class OfferPopsTest : public PlayTest {
 protected:
  OfferPopsTest() {
    GameData::SetCurrentLevel(12);
    Videos(VideoMode::Watch);
  }

  static int Now() { return GameTimer::From1970Timestamp(); }
  void Videos(VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }
  // Looks only at the first node of that name, and gives null when there is none or when it has no
  // such component.
  template <class T>
  static T* Find(std::string_view name) {
    const std::vector<Node*> found = Driver::FindAll(name);
    return found.empty() ? nullptr : found.front()->Get<T>();
  }
  // Compares the whole localized text with each toast still on screen, so one left from an earlier
  // step also counts.
  static bool ToastSays(std::string_view key) {
    const std::string words = LocalizationControl::Instance().GetString(key);
    for (Node* node : Driver::FindAll("GlobalGameTip")) {
      const auto* tip = node->Get<GlobalGameTip>();
      if (tip != nullptr && tip->txtInfo->text == words) return true;
    }
    return false;
  }
  /// Taps a control of the home screen and waits for what it opened.
  void TapAndOpen(std::string_view control) {
    driver.Tap(control);
    driver.Wait(kOpening);
  }
  void Press(std::string_view control) {
    driver.Tap(control);
    driver.Wait(kSettle);
  }

  // Both references are bound before the constructor's body runs, so the base class must already
  // have the home screen up.
  HomeUI& home = *HomeUI::Current();
  FreeCoinScript& parachute = *FreeCoinScript::Instance();
};

TEST_F(OfferPopsTest, TheParachuteDropsOnlyForAPlayerShortOfTheCardPackFromLevelFive) {
  GameData::SetBuyCount(4);  // the pack costs 200
  // Each row breaks one condition and keeps the others at values that allow a drop: 201 coins is
  // one above the price, level 4 one below the limit.
  const struct {
    const char* name;
    int coins, level, times;
    VideoMode videos;
  } refused[] = {
      {"coins above the price", 201, 5, 1, VideoMode::Watch},
      {"below level 5", 200, 4, 1, VideoMode::Watch},
      {"no drop left", 200, 5, 0, VideoMode::Watch},
      {"no video", 200, 5, 1, VideoMode::None},
  };
  for (const auto& each : refused) {
    SCOPED_TRACE(each.name);
    // Level, drops and videos go in before the coins; otherwise the redraw that the coins cause
    // would judge this row by the values of the row before.
    GameData::SetCurrentLevel(each.level);
    parachute.FreeCoinTimes = each.times;
    Videos(each.videos);
    // Setting the coins redraws the home screen, which checks for a drop.
    GameData::SetCoin(each.coins);
    EXPECT_FALSE(parachute.FreeCoinCheck());
    home.UpdateUI();
    EXPECT_EQ(parachute.State(), DropCoinState::Disable);
    EXPECT_FALSE(parachute.containerBtn->IsActiveInHierarchy());
  }

  // With the coins at the price, the redraw drops twice the pack's price, which lands above the fight button.
  parachute.FreeCoinTimes = 1;
  Videos(VideoMode::Watch);
  // The last row left the coins at 200 too, so the redraw comes even when the amount stays the
  // same.
  GameData::SetCoin(200);
  EXPECT_EQ(parachute.State(), DropCoinState::Drop);
  EXPECT_EQ(parachute.freeCoin, 400);
  EXPECT_EQ(parachute.coinText->text, "X400");
  EXPECT_TRUE(parachute.containerBtn->IsActiveInHierarchy());
  driver.Wait(8);
  EXPECT_EQ(parachute.State(), DropCoinState::Ready);
  EXPECT_NEAR(parachute.GetNode().Position().y, home.fightStart->GetNode().Position().y + 2, 0.1F);

  Press("ClickedBtn");
  EXPECT_EQ(GameData::Coin(), 600);
  EXPECT_EQ(parachute.FreeCoinTimes, 0);
  // The wait after the press may move the clock on by a second, hence the tolerance.
  EXPECT_NEAR(GameData::FreeCoinTime(), Now() + 300, 1);
  EXPECT_EQ(parachute.State(), DropCoinState::Disable);
  // The drop is used up while the home screen stays; showing it again allows one more.
  GameData::SetCoin(0);
  EXPECT_EQ(parachute.State(), DropCoinState::Disable);
  home.SetActive(false);
  home.SetActive(true);
  EXPECT_EQ(parachute.State(), DropCoinState::Drop);
}

TEST_F(OfferPopsTest, AFailedVideoLeavesTheParachuteWhereItIs) {
  GameData::SetCoin(0);
  ASSERT_EQ(parachute.State(), DropCoinState::Drop);
  Videos(VideoMode::Fail);
  // Pressed without waiting for the landing, so the state afterwards may be falling or landed; the
  // check only rules out that the offer was used up.
  Press("ClickedBtn");
  EXPECT_EQ(GameData::Coin(), 0);
  EXPECT_TRUE(ToastSays("ui_Tips_videofailed"));
  EXPECT_NE(parachute.State(), DropCoinState::Disable);
}

TEST_F(OfferPopsTest, AnInkBoostStartsFromNowExtendsARunningOneAndStopsAtTheLongest) {
  constexpr int kPerBoost = 600;
  constexpr int kLongest = 3600;
  // The boost adds 600 s to the later of now and the running end, up to 3600 s from now: 1000 left
  // becomes 1600, and 3300 would become 3900 but stops at 3600. The first row's offset puts the
  // end at about zero, as in a save that never had one. The buttons alternate, so gems and videos
  // are both seen to give the same time.
  const struct {
    const char* name;
    int endsIn;  // seconds from now; 0 or below for none running
    const char* button;
    int left;
  } cases[] = {
      {"none ever", -Now(), "diamBtn", kPerBoost},
      {"one that ended", -100, "freeBtn", kPerBoost},
      {"one running", 1000, "diamBtn", 1000 + kPerBoost},
      {"one near the longest", 3300, "freeBtn", kLongest},
  };
  GameData::SetDiam(1000);
  TapAndOpen("addInkButton");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    GameData::SetAddInkTime(Now() + each.endsIn);
    driver.Tap(each.button);
    driver.Frames(2);
    EXPECT_NEAR(GameData::AddInkTime() - Now(), each.left, 1);
  }
  // Two of the four boosts were bought with gems, at 20 each.
  EXPECT_EQ(GameData::Diam(), 1000 - 2 * 20);
  // The next fight holds the boost's ink.
  MainCanvas& canvas = *MainCanvas::Instance();
  canvas.ReInk();
  const float withBoost = canvas.MaxInk;
  // An end at the present second counts as over, so the second refill gives the limit without the
  // boost.
  GameData::SetAddInkTime(Now());
  canvas.ReInk();
  EXPECT_EQ(withBoost - canvas.MaxInk, 20);

  // With too few gems nothing changes.
  GameData::SetDiam(19);
  // One gem short of the price of 20. The end is compared exactly here, since a refused press must
  // not write it.
  const int ends = GameData::AddInkTime();
  Press("diamBtn");
  EXPECT_EQ(GameData::Diam(), 19);
  EXPECT_EQ(GameData::AddInkTime(), ends);
  EXPECT_TRUE(ToastSays("ui_Tips_nodiam"));
}

TEST_F(OfferPopsTest, TheCoinOfferPaysTwiceTheFirstTimeAndItsLargePackTakesTwoVideos) {
  GameData::SetCoin(0);
  GameData::SetDiam(200);
  TapAndOpen("coinAdd");
  // The pop is dereferenced at once, so the tap above must have opened it.
  CurAddCoin& pop = *Find<CurAddCoin>("CurAddCoin");
  EXPECT_TRUE(pop.extraNormalCoin->IsActiveInHierarchy());
  driver.Tap("diamBtn");
  EXPECT_EQ(GameData::Coin(), 2 * pop.normalCoinCount);
  EXPECT_FALSE(pop.extraNormalCoin->IsActiveInHierarchy());
  driver.Tap("diamBtn");
  // Twice the pack for the first purchase and once for the second makes three in all.
  EXPECT_EQ(GameData::Coin(), 3 * pop.normalCoinCount);
  EXPECT_EQ(GameData::Diam(), 200 - 2 * pop.normalCoinCost);

  // Back to zero, so that the totals below count the large pack alone. It has a first-time
  // doubling of its own, although the normal pack's is already spent.
  GameData::SetCoin(0);
  const struct {
    int coins;  // in all, after the video
    const char* videos;
    bool toast;
  } videos[] = {{0, "1/2", true},
                {2 * pop.maxCoinCount, "0/2", false},
                {2 * pop.maxCoinCount, "1/2", true},
                {3 * pop.maxCoinCount, "0/2", false}};
  for (const auto& each : videos) {
    SCOPED_TRACE(each.videos);
    // Toasts from the previous row are cleared, or they would answer for this one.
    for (Node* tip : Driver::FindAll("GlobalGameTip")) tip->Destroy();
    Press("freeBtn");
    EXPECT_EQ(GameData::Coin(), each.coins);
    EXPECT_EQ(pop.freeCostText->text, each.videos);
    EXPECT_EQ(ToastSays("ui_Tips_videoonce"), each.toast);
  }
}

TEST_F(OfferPopsTest, TheGemOfferClosesItselfOnceNoVideoIsLeftForTheNextPack) {
  GameData::SetDiam(0);
  TapAndOpen("diamAdd");
  Press("freeBtn");
  EXPECT_EQ(GameData::Diam(), 40);  // the first pack of 20 pays twice
  EXPECT_FALSE(Driver::FindAll("CurAddDiam").empty());

  // The manual video keeps running after the tap, which leaves time to take videos away before it
  // ends. The one under way still pays its 25, and the pop then finds none for the next pack.
  Videos(VideoMode::Manual);
  driver.Tap("freeBtn");
  Videos(VideoMode::None);
  driver.Wait(LocalPublisher::kVideoSeconds + 1);
  EXPECT_EQ(GameData::Diam(), 40 + 25);
  EXPECT_TRUE(Driver::FindAll("CurAddDiam").empty());
}

TEST_F(OfferPopsTest, FiveVideosOpenOneRewardWhichPaysOnlyOnceTheyAreWatched) {
  GameData::SetDiam(0);
  GameData::SetVideoForDiamCount(5);
  home.ShowPush();
  EXPECT_TRUE(home.CheckShowFreeDiam());
  // The reward is still due after the first call, so this one checks that no second pop is opened.
  home.ShowPush();
  driver.Wait(kOpening);
  EXPECT_EQ(Driver::FindAll("VideoForDiamPop").size(), 1U);
  Press("VideoForDiamPop/okBtn");
  EXPECT_EQ(GameData::Diam(), 50);
  EXPECT_EQ(GameData::VideoForDiamCount(), 0);
  EXPECT_TRUE(Driver::FindAll("VideoForDiamPop").empty());

  // One video short. The pop is opened directly, past the home screen's check, so its own button
  // has to refuse and leave the count at 4.
  GameData::SetVideoForDiamCount(4);
  EXPECT_FALSE(home.CheckShowFreeDiam());
  driver.Open("UI/VideoForDiamPop");
  driver.Wait(kOpening);
  Press("VideoForDiamPop/okBtn");
  EXPECT_EQ(GameData::Diam(), 50);
  EXPECT_EQ(GameData::VideoForDiamCount(), 4);
}

TEST_F(OfferPopsTest, ABundleShowsTheVideosWatchedElsewhereAndComesAfterItsVictories) {
  // Counted before the pop opens, so its text must come from the stored count.
  PluginManager::Instance().SetBeginPackVideoCount(1);
  driver.Open("UI/BeginPackPop");
  EXPECT_EQ(Find<BundlePop>("BeginPackPop")->costText->text, "1/3");
  Find<BundlePop>("BeginPackPop")->CloseClick();
  // Lets the closed pop go before the loop looks for pops of the same name.
  driver.Frames(2);

  const struct {
    int wonLevel;
    bool bought;
    const char* offered;  // null for none
  } wins[] = {{5, false, "BeginPackPop"},  {6, false, nullptr}, {12, false, "CommanderPackPop"},
              {15, false, "BeginPackPop"}, {15, true, nullptr}, {24, false, "CommanderPackPop"}};
  for (const auto& each : wins) {
    SCOPED_TRACE(each.wonLevel);
    GameData::SetCurrentLevel(each.wonLevel);
    // The flag is written on each row, so a purchase does not carry over to the next.
    KeyValueStore::Instance().SetInt("skin_mfzs", each.bought ? 1 : 0);
    driver.Open("UI/VoctoryPanel");
    driver.Wait(3.5F);
    driver.Tap("receiveBtn");
    driver.Wait(kSettle);
    // A level that drops a crate shows it before the screen closes.
    if (Driver::FindAll("continueBtn").size() == 1 && Driver::PressPoint(*Driver::FindAll("continueBtn").front())) {
      Press("continueBtn");
    }
    for (const char* pop : {"BeginPackPop", "CommanderPackPop"}) {
      const bool shown = !Driver::FindAll(pop).empty();
      // Both pops are checked on each row, so the wrong one fails as well as a missing one. The
      // null test comes first because a string cannot be built from a null pointer.
      EXPECT_EQ(shown, each.offered != nullptr && std::string(each.offered) == pop) << pop;
      // What this row opened is removed, and two frames pass, before the next victory.
      for (Node* node : Driver::FindAll(pop)) node->Destroy();
    }
    driver.Frames(2);
  }
}

TEST_F(OfferPopsTest, OnceTheEndOfAdvertsIsOwnedItsBuyButtonDoesNothing) {
  int videos = 0;
  // The handler holds a reference to the local counter, which counts the videos asked for.
  driver.GetGame().GetPublisher().adRequested.Connect(&driver, [&videos](std::string_view) { ++videos; });
  KeyValueStore::Instance().SetInt("noads", 1);
  driver.Open("UI/NoADSPop");
  driver.Wait(kOpening);
  Press("NoADSPop/buyBtn");
  EXPECT_EQ(videos, 0);
  EXPECT_FALSE(Driver::FindAll("NoADSPop").empty());
  Press("NoADSPop/closeBtn");
  EXPECT_TRUE(Driver::FindAll("NoADSPop").empty());

  // With the flag off the same press asks for one video, records the purchase and closes the pop,
  // which shows that the zero above was not a dead button or counter.
  KeyValueStore::Instance().SetInt("noads", 0);
  driver.Open("UI/NoADSPop");
  driver.Wait(kOpening);
  Press("NoADSPop/buyBtn");
  EXPECT_EQ(videos, 1);
  EXPECT_TRUE(PluginManager::Instance().HasPurchasedNoAds());
  EXPECT_TRUE(Driver::FindAll("NoADSPop").empty());
}

/// A save past the beginner pack's levels, booted fresh for the day.
class DailyBeginnerPackTest : public testing::Test {
 protected:
  DailyBeginnerPackTest() {
    Log::PrintToConsole(false);
    FinishLessons();
  }
  // Only made here, not booted, so that a test can still change the save that the start will read.
  Driver driver{{}};
};

TEST_F(DailyBeginnerPackTest, FromLevelTwentySixTheBeginnerPackGreetsThePlayerOnceADay) {
  // Must come before the boot, as the pop is expected without any tap.
  GameData::SetCurrentLevel(26);
  driver.Boot();
  driver.Wait(kOpening);
  EXPECT_EQ(Driver::FindAll("BeginPackPop").size(), 1U);
  EXPECT_EQ(GameData::ShowBegin(), 1);
}

}  // namespace
}  // namespace ink

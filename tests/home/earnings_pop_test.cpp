/*
 * Checks the pop-up that pays out coins and gems piled up while the player was away. A test sets
 * the two saved clocks back, opens the pop-up from the home screen, claims, and compares balances
 * and clocks with those before. Coins and gems run on separate clocks, and a claim resets just the
 * ones it paid for. The publisher's video mode decides whether a four-fold claim without items is
 * offered and how its video ends. Clocks, items and video mode therefore have to be set before the
 * pop-up is opened or claimed from.
 */
#include "home/earnings_pop.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;

// Level 5 pays 84 coins a win; the table gives 0.0006 coins a second for each of them, 0.0008 gems a second, and
// piles up at most 8 hours.
constexpr int kLevel = 5;
constexpr int kHour = 3600;
constexpr int kCap = 8 * kHour;
// Amounts are cut to whole numbers, never rounded up, so 362.88 pays 362 and 1451.52 pays 1451.
constexpr int kCoinsIn2Hours = 362;  // 0.0006 x 7200 x 84 = 362.88
constexpr int kGemsIn2Hours = 5;     // 0.0008 x 7200 = 5.76
constexpr int kCoinsAtCap = 1451;    // 0.0006 x 28800 x 84 = 1451.52
constexpr int kGemsAtCap = 23;       // 0.0008 x 28800 = 23.04

class EarningsTest : public BattleUiTest {
 protected:
  EarningsTest() {
    GameData::SetCurrentLevel(kLevel);
    // The home screen takes up the new level only when updated, and the idle button stays hidden
    // below level 5.
    home.UpdateUI();
  }

  static int Now() { return PluginManager::Instance().UnixTimeFrom1970(); }
  /// Sets each clock that many seconds back.
  static void Away(int coinSeconds, int gemSeconds) {
    // A negative argument puts the clock ahead of now: -3600 sets it an hour into the future.
    GameData::SetLastIdleCoinTime(Now() - coinSeconds);
    GameData::SetLastIdleDiamTime(Now() - gemSeconds);
  }
  void Videos(VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }

  /// Opened by the home screen's button, past its opening and the plain claim's fade.
  EarningsPop& Open() {
    // Needs the idle button to be on screen. The result of Popup() is used without a null check,
    // so a tap that opens nothing must not get past Until.
    driver.Tap("IdleButton");
    driver.Until("receiveBtn");
    return *Popup();
  }
  static EarningsPop* Popup() {
    const std::vector<Node*> found = Driver::FindAll("EarningsPop");
    // Null means closed, which is how the tests ask whether a claim has shut the pop-up.
    return found.empty() ? nullptr : found.front()->Get<EarningsPop>();
  }

  HomeUI& home = *canvas.homeUI;
};

TEST_F(EarningsTest, TheIdleButtonOpensAtLevelFiveAndShowsOnceTenMinutesHavePiledUp) {
  GameData::SetCurrentLevel(kLevel - 1);
  home.UpdateUI();
  EXPECT_FALSE(home.IdleButton->GetNode().IsActiveInHierarchy());

  GameData::SetCurrentLevel(kLevel);
  // One second to either side of 600. Below it the button is still active and only its group's
  // alpha is 0.
  for (const auto& [away, alpha] : {std::pair{599, 0.F}, std::pair{601, 1.F}}) {
    Away(away, 0);
    home.UpdateUI();
    EXPECT_TRUE(home.IdleButton->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(home.idleGroup->Alpha(), alpha) << away;
  }

  // Collecting sets the coins' clock back to now, and the button fades out with it.
  EarningsPop& pop = Open();
  EXPECT_EQ(pop.curCoinText->text, "30");  // 0.0006 x 601 x 84
  driver.Tap("receiveBtn");
  driver.Frames(2);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(home.idleGroup->Alpha(), 0);
}

TEST_F(EarningsTest, ShowsWhatPiledUpAndTheRatesAndPaysItOutByTouch) {
  Away(2 * kHour, 2 * kHour);
  EarningsPop& pop = Open();
  EXPECT_EQ(pop.curCoinText->text, std::to_string(kCoinsIn2Hours));
  EXPECT_EQ(pop.curDiamText->text, std::to_string(kGemsIn2Hours));
  // 0.0006 x 84 x 3600 an hour, in single precision, and 0.0008 x 3600 = 2.88 cut to a whole number.
  EXPECT_THAT(pop.incrementalCoinText->text, testing::StartsWith("+181.44/"));
  EXPECT_THAT(pop.incrementalDiamText->text, testing::StartsWith("+2/"));
  for (const Text* text : {&*pop.curCoinText, &*pop.incrementalCoinText, &*pop.incrementalDiamText}) {
    EXPECT_FALSE(text->Overflows()) << text->text;
  }

  const int coins = GameData::Coin();
  const int gems = GameData::Diam();
  driver.Tap("receiveBtn");
  // Read straight after the tap with no frame run, so the money must be in at the press and not
  // when the flying coins land.
  EXPECT_EQ(GameData::Coin() - coins, kCoinsIn2Hours);
  EXPECT_EQ(GameData::Diam() - gems, kGemsIn2Hours);
  EXPECT_EQ(GameData::LastIdleCoinTime(), Now());
  EXPECT_EQ(GameData::LastIdleDiamTime(), Now());
  // Twenty coins and one gem for each gem paid fly to the top bar.
  driver.Frames(2);
  EXPECT_EQ(Popup(), nullptr);
  // Five gems were paid, so 20 + 5 = 25 pieces are in flight.
  EXPECT_EQ(Scene::Instance().Find("/Canvas/FlyCoinCanvas")->ChildCount(), 20 + kGemsIn2Hours);
  EXPECT_EQ(home.CoinText->text, std::to_string(GameData::Coin()));
}

TEST_F(EarningsTest, EveryWayOfClaimingPaysWhatItShouldAndResetsOnlyTheClocksItPaid) {
  const struct {
    const char* name;
    int coinAway, gemAway;  // seconds
    int items;
    VideoMode videos;
    bool fourFold;
    int coins, gems, itemsLeft;
    bool closes;
  } cases[] = {
      {"plain past the cap", 10 * kHour, 30 * kHour, 0, VideoMode::Watch, false, kCoinsAtCap, kGemsAtCap, 0, true},
      {"four-fold with items", 2 * kHour, 2 * kHour, 2, VideoMode::None, true, 4 * kCoinsIn2Hours, 4 * kGemsIn2Hours, 1,
       true},
      {"four-fold by video", 2 * kHour, 2 * kHour, 0, VideoMode::Watch, true, 4 * kCoinsIn2Hours, 4 * kGemsIn2Hours, 0,
       true},
      {"video not watched", 2 * kHour, 2 * kHour, 0, VideoMode::Fail, true, 0, 0, 0, false},
      {"gems only", 10, 2 * kHour, 0, VideoMode::Watch, false, 0, kGemsIn2Hours, 0, true},
      {"nothing, with an item", 10, 1, 1, VideoMode::Watch, true, 0, 0, 1, true},
      {"clocks in the future", -kHour, -kHour, 0, VideoMode::Watch, false, 0, 0, 0, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Ten seconds of coins come to 0.0006 x 10 x 84 = 0.504 and one second of gems to 0.0008, both
    // cut to 0. That is how the "gems only" and "nothing" cases get their zeros.
    Away(each.coinAway, each.gemAway);
    // Remembered after Away, because a currency that pays nothing must keep its clock, so that
    // time too short to pay still adds up.
    const int coinClock = GameData::LastIdleCoinTime();
    const int gemClock = GameData::LastIdleDiamTime();
    StoreData::SetDoubleCoinCount(each.items);
    Videos(each.videos);
    const int coins = GameData::Coin();
    const int gems = GameData::Diam();
    Open();
    driver.Tap(each.fourFold ? "tribleReceiveBtn" : "receiveBtn");
    driver.Frames(2);

    // The four-fold claim multiplies the amount already cut: 4 x 362 = 1448, where 4 x 362.88
    // would give 1451.
    EXPECT_EQ(GameData::Coin() - coins, each.coins);
    EXPECT_EQ(GameData::Diam() - gems, each.gems);
    // An item goes before a video and is spent only when something is paid: two leave one, while
    // the claim worth nothing keeps its single item.
    EXPECT_EQ(StoreData::DoubleCoinCount(), each.itemsLeft);
    EXPECT_EQ(GameData::LastIdleCoinTime(), each.coins > 0 ? Now() : coinClock);
    EXPECT_EQ(GameData::LastIdleDiamTime(), each.gems > 0 ? Now() : gemClock);
    EXPECT_EQ(Popup() == nullptr, each.closes);
    EXPECT_EQ(Driver::FindAll("GlobalGameTip").empty(), each.videos != VideoMode::Fail);
    // Only the failed video leaves the pop-up open, and it has to go before the next case opens
    // its own.
    if (Popup() != nullptr) Popup()->CloseClick();
    // Also gives the failed video's tip time to leave, since the next case expects none.
    driver.Wait(3);
  }
}

TEST_F(EarningsTest, TheFourFoldClaimShowsItsItemsOrAVideoAndHidesWithNeither) {
  const struct {
    int items;
    VideoMode videos;
    bool shown, video;
    const char* count;
  } cases[] = {
      {0, VideoMode::Watch, true, true, "x0"},
      {0, VideoMode::None, false, true, "x0"},
      {3, VideoMode::None, true, false, "x3"},
  };
  for (const auto& each : cases) {
    StoreData::SetDoubleCoinCount(each.items);
    Videos(each.videos);
    EarningsPop& pop = Open();
    EXPECT_EQ(pop.tribleReceiveBtn->GetNode().IsActiveInHierarchy(), each.shown) << each.items;
    // Both icons count as inactive when the button is hidden, so the case with neither items nor
    // video expects false for each.
    EXPECT_EQ(pop.AdIcon->IsActiveInHierarchy(), each.shown && each.video);
    EXPECT_EQ(pop.NoAd->IsActiveInHierarchy(), each.shown && !each.video);
    EXPECT_EQ(pop.NoAdTimes->text, each.count);
    pop.CloseClick();
    driver.Frames(2);
  }
}

TEST_F(EarningsTest, AClaimPaysOnceHoweverItsButtonsArePressedAndWheneverTheVideoAnswers) {
  const struct {
    const char* presses;  // P the plain claim, F the four-fold one, all within one frame
    VideoMode videos;
    int times;
  } cases[] = {{"PP", VideoMode::Watch, 1},
               {"PF", VideoMode::Watch, 1},
               {"FP", VideoMode::Manual, 4},
               {"FF", VideoMode::Manual, 4}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.presses);
    Away(2 * kHour, 2 * kHour);
    Videos(each.videos);
    const int coins = GameData::Coin();
    EarningsPop& pop = Open();
    // Calling the handlers directly puts both presses into one frame, before the pop-up can be
    // gone. The first press decides: "PF" pays once, "FP" four-fold, although its video has yet to
    // answer.
    for (const char* press = each.presses; *press != 0; ++press) {
      *press == 'P' ? pop.ReceiveClick(1) : pop.TribleClicked();
    }
    // A video on screen answers when its countdown has run out.
    driver.Wait(LocalPublisher::kVideoSeconds + 1);
    EXPECT_EQ(GameData::Coin() - coins, each.times * kCoinsIn2Hours);
    // Looked up again, since the reference taken at opening may no longer be valid after the wait.
    EXPECT_EQ(Popup(), nullptr);
    driver.Wait(2);
  }
}

TEST_F(EarningsTest, LeftOpenItRecountsEveryMinute) {
  Away(kHour, kHour);
  EarningsPop& pop = Open();
  const std::string before = pop.curCoinText->text;
  // Stops two seconds short of the recount; the three seconds after it end one second past it.
  driver.Wait(EarningsPop::kRecountEvery - 2);
  EXPECT_EQ(pop.curCoinText->text, before);
  driver.Wait(3);
  // Compared as numbers, because as strings "99" would beat "181". An hour gives 181 coins, and a
  // minute more about 184.
  EXPECT_GT(std::stoi(pop.curCoinText->text), std::stoi(before));
}

}  // namespace
}  // namespace ink

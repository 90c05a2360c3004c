/*
 * Plays the victory screen from its opening to its close and checks what the claims pay and where
 * they lead. A test prepares the finished fight with EndedLevel, opens the panel and waits out the
 * count-up with Counted, then presses a claim and compares coins, gems, levels and experience with
 * values read beforehand. Saved data and the fight manager are shared by the cases of a table, so
 * each case sets the fields it relies on before the panel opens.
 */
#include "battle_ui/victory_ui.h"

#include <string>

#include "battle_ui/results_test.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "store/pass/battle_pass_data.h"

namespace ink {
namespace {

// Level 4 pays 78 a coin claim; a fight that earned 7.9 coins adds 7.
constexpr int kLevel = 4;
// The plain claim pays this twice, 2 * 85 = 170, and the multiplied one applies the arrow's factor
// to that: 3 * 170 = 510.
constexpr int kClaim = 78 + 7;

class VictoryTest : public ResultTest {
 protected:
  VoctoryUI& Open() {
    VoctoryUI& ui = driver.Open("UI/VoctoryPanel").Require<VoctoryUI>();
    screen = ui;
    return ui;
  }
  /// Past the count-up of the coins, when the claims can be pressed.
  VoctoryUI& Counted() {
    VoctoryUI& ui = Open();
    driver.Wait(1.7F);
    return ui;
  }

  // Turns empty when the panel is destroyed. Ask this whether the screen has closed; the plain
  // reference returned by Counted() cannot tell.
  Ref<VoctoryUI> screen;
};

// The first claim pressed settles the result and later presses are ignored: PV pays the plain 170,
// VP the multiplied 510. A refused video pays nothing and leaves the level where it was.
TEST_F(VictoryTest, AResultPaysAndAdvancesOnceHoweverFastItsClaimsArePressedAndWheneverTheVideoAnswers) {
  const struct {
    std::string presses;  // P the plain claim, V the multiplied one, all within one frame
    VideoMode videos;
    int paid;
  } cases[] = {
      {"PP", VideoMode::Watch, 2 * kClaim},       {"PV", VideoMode::Watch, 2 * kClaim},
      {"VP", VideoMode::Watch, 3 * 2 * kClaim},   {"VV", VideoMode::Watch, 3 * 2 * kClaim},
      {"VPV", VideoMode::Manual, 3 * 2 * kClaim}, {"V", VideoMode::Fail, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.presses);
    EndedLevel(kLevel, 7.9F, each.videos);
    VoctoryUI& ui = Counted();
    StopArrowOn(*ui.luckySlider, 3);
    const int coins = GameData::Coin();
    // Calls the handlers directly with no frame between them, so the second press arrives before a
    // frame can close the panel.
    for (const char press : each.presses) press == 'P' ? ui.ReceiveClick() : ui.VoideReceiveClick();
    driver.Frames(3);
    // The tip is expected only for the refused video, the one row that pays nothing.
    EXPECT_EQ(!Driver::FindAll("GlobalGameTip").empty(), each.paid == 0);
    // Gives the manual video time to answer as well, before payment and level are compared.
    driver.Wait(5);
    EXPECT_EQ(GameData::Coin() - coins, each.paid);
    EXPECT_EQ(GameData::CurrentLevel(), each.paid > 0 ? kLevel + 1 : kLevel);
    EXPECT_EQ(GameData::TotalLevel(), each.paid > 0 ? kLevel + 1 : kLevel);
    EXPECT_EQ(!screen, each.paid > 0);
    if (screen) {
      // A refused video leaves both claims open.
      driver.Tap("receiveBtn");
      driver.Frames(2);
      // The refusal paid nothing, so the difference from the starting coins is the plain claim
      // alone.
      EXPECT_EQ(GameData::Coin() - coins, 2 * kClaim);
      EXPECT_FALSE(screen);
    }
  }
}

// Rows cover the ways to pay for the multiplied claim: free at level 1, an item if one is held,
// otherwise a video. With neither item nor video, the bar and its button stay hidden.
TEST_F(VictoryTest, TheMultipliedClaimIsFreeAtLevelOneCostsAnItemWhenHeldAndElseAVideo) {
  const struct {
    int level;
    int items;
    VideoMode videos;
    bool offered;     // the bar and the multiplied claim
    bool videoBadge;  // paid by video rather than by an item
    bool plainWaits;  // the plain claim holds back, so that the video is seen first
    int itemsAfter;
  } cases[] = {
      {1, 0, VideoMode::None, true, false, false, 0},
      {kLevel, 2, VideoMode::None, true, false, false, 1},
      {kLevel, 0, VideoMode::None, false, false, false, 0},
      {kLevel, 0, VideoMode::Watch, true, true, true, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", items " << each.items);
    EndedLevel(each.level, 0, each.videos);
    StoreData::SetDoubleCoinCount(each.items);
    VoctoryUI& ui = Counted();
    EXPECT_EQ(Shown(*ui.luckySlider), each.offered);
    EXPECT_EQ(Shown(*ui.voideReceiveBtn), each.offered);
    EXPECT_EQ(Shown(*ui.voideIcon), each.videoBadge);
    // At level 1 the claim is free, so the item's icon stays off whatever is held.
    EXPECT_EQ(Shown(*ui.coinX3Icon), each.items > 0 && each.level != 1);
    EXPECT_EQ(ui.receiveBtn->interactable, !each.plainWaits);
    if (each.plainWaits) {
      // The hold on the plain claim is temporary; after kReceiveWait it can be pressed even though
      // no video was watched.
      driver.Wait(VoctoryUI::kReceiveWait);
      EXPECT_TRUE(ui.receiveBtn->interactable);
    }
    if (!each.offered) {
      // Nothing more to compare in this row; the plain claim is pressed to finish with the screen
      // before the next one opens.
      driver.Tap("receiveBtn");
      continue;
    }
    StopArrowOn(*ui.luckySlider, 2);
    const int coins = GameData::Coin();
    const int base = LevelsModel::Instance().GetLevelsById(each.level)->Coin;
    driver.Tap("voideReceiveBtn");
    driver.Wait(2);
    // The fight earned no coins, so this is the level's own pay doubled, then doubled by the
    // arrow: for level 4, 2 * 2 * 78 = 312.
    EXPECT_EQ(GameData::Coin() - coins, 2 * 2 * base);
    EXPECT_EQ(StoreData::DoubleCoinCount(), each.itemsAfter);
  }
}

TEST_F(VictoryTest, ALevelThatDropsACrateHandsItOverAndStartsItsClockOnlyWhenNoneWasWaiting) {
  // Level 3 drops a normal crate, which opens 600 s after it starts waiting.
  for (const int waiting : {0, 1}) {
    SCOPED_TRACE(waiting);
    // The setter takes a change, not a total, so the difference from the present count is passed.
    // The first pass ends with one crate, so the second passes 1 - 1 = 0.
    GameData::SetTreasureCount(1, waiting - GameData::GetTreasureCount(1));
    // A recognisable time for the crate already waiting: if the new crate restarted the clock,
    // 1234 would be overwritten.
    GameData::SetTreasureTime(1, waiting * 1234);
    EndedLevel(3, 0, VideoMode::None);
    VoctoryUI& ui = Counted();
    driver.Tap("receiveBtn");
    driver.Frames(1);
    // Claiming the coins does not close the screen here; it swaps the coin view for the crate.
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shown(*ui.treasureBox));
    EXPECT_FALSE(Shown(*ui.coinBox));
    EXPECT_EQ(GameData::GetTreasureCount(1), waiting + 1);
    const int expected = waiting > 0 ? 1234 : PluginManager::Instance().UnixTimeFrom1970() + 600;
    // One second of slack, as the clock may tick between the claim and this reading.
    EXPECT_NEAR(GameData::GetTreasureTime(1), expected, 1);
    const int coins = GameData::Coin();
    ui.ContinueClick();
    // The second press must add neither coins nor another crate.
    ui.ContinueClick();
    driver.Frames(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(GameData::Coin(), coins);
    EXPECT_EQ(GameData::GetTreasureCount(1), waiting + 1);
  }
}

// The daily limit is checked before experience is added and does not trim the gain: at 499 a win
// still gives the full 20, at 500 it gives none. Bonus and event fights pay their own coins
// undoubled, plus gems, and leave the level alone.
TEST_F(VictoryTest, OnlyANormalLevelMovesOnAndFeedsTheBattlePass) {
  enum class Kind { Normal, Bonus, Event };
  const struct {
    Kind kind;
    int expToday;
    int coins;  // paid by the plain claim, with 7.9 coins earned in the fight
    int gems;
    int exp;
    int levels;
  } cases[] = {
      {Kind::Normal, 0, 2 * kClaim, 0, 20, 1},  {Kind::Normal, 499, 2 * kClaim, 0, 20, 1},
      {Kind::Normal, 500, 2 * kClaim, 0, 0, 1}, {Kind::Bonus, 0, 400 + 7, 20, 0, 0},
      {Kind::Event, 0, 1500 + 7, 40, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(each.kind) << ", " << each.expToday);
    EndedLevel(kLevel, 7.9F, VideoMode::None);
    FightManager& fight = FightManager::Instance();
    fight.isFightBouns = each.kind == Kind::Bonus;
    fight.isFightEvent = each.kind == Kind::Event;
    fight.bonusLevelId = 1;
    // Reset and then added to, because earlier rows have earned experience of their own today.
    BattlePassData::ResetTodayExpGot();
    BattlePassData::AddTodayExpGot(each.expToday);
    const int exp = BattlePassData::Exp();
    const int coins = GameData::Coin();
    const int gems = GameData::Diam();
    VoctoryUI& ui = Counted();
    EXPECT_EQ(Shown(*ui.eventBox), each.kind != Kind::Normal);
    EXPECT_EQ(Shown(*ui.CardIcon), each.kind == Kind::Event);
    // The special fights show their own box, which has its own claim button.
    driver.Tap(each.kind == Kind::Normal ? "receiveBtn" : "eventReceiveBtn");
    driver.Frames(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(GameData::Coin() - coins, each.coins);
    EXPECT_EQ(GameData::Diam() - gems, each.gems);
    EXPECT_EQ(BattlePassData::Exp() - exp, each.exp);
    EXPECT_EQ(GameData::CurrentLevel(), kLevel + each.levels);
    EXPECT_EQ(GameData::TotalLevel(), kLevel + each.levels);
  }
}

TEST_F(VictoryTest, AWonSwarmDrawsACommanderCardByEitherClaim) {
  for (const bool multiplied : {false, true}) {
    SCOPED_TRACE(multiplied ? "multiplied claim" : "plain claim");
    EndedLevel(kLevel, 0, VideoMode::None);
    FightManager::Instance().isFightEvent = true;
    // With videos off, the multiplied claim can only be paid for with a held item, so one is given
    // for that pass.
    StoreData::SetDoubleCoinCount(multiplied ? 1 : 0);
    Counted();
    driver.Tap(multiplied ? "eventVoideBtn" : "eventReceiveBtn");
    driver.Wait(2);
    EXPECT_FALSE(screen);
    const std::vector<Node*> draws = Driver::FindAll("GetCardPanel");
    ASSERT_EQ(draws.size(), 1U);
    EXPECT_EQ(draws.front()->Require<GetCardPanel>().getCardType, Enums::GetCardType::heroPool);
    // Removed so that the next pass again finds exactly one draw panel.
    draws.front()->Destroy();
    driver.Frames(2);
  }
}

// Each row arms one lesson, wins the level that goes with it and follows the overlay from the home
// screen to the lesson's end. The overlay holds back other touches, so a focus that cannot be
// pressed, or that leads nowhere, would leave the player stuck.
TEST_F(VictoryTest, ALessonStartedAtTheHomeScreenPointsAtAButtonThatLeadsOn) {
  const struct {
    const char* lesson;
    int levelWon;
    void (*arm)(int);
  } cases[] = {
      {"battle pass", 2, GuideData::SetGuidePass},
      {"store", 4, GuideData::SetGuideStore},
      {"commander", 10, GuideData::SetGuideHero},
      {"event", 21, GuideData::SetGuideEvent},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.lesson);
    // Finishes all lessons before arming one, so that no other overlay gets in between.
    FinishLessons();
    each.arm(0);
    EndedLevel(each.levelWon, 0, VideoMode::None);
    Counted();
    driver.Tap("receiveBtn");
    driver.Frames(2);
    if (screen) driver.Tap("continueBtn");  // a level that drops a crate shows it first
    driver.Wait(3);
    ASSERT_FALSE(screen);
    // Each press of the one control left to press takes the lesson on, to a new focus or to its end.
    constexpr int kMostSteps = 8;
    // The limit keeps a lesson that goes round in circles from looping for ever; the check after
    // the loop then reports it.
    for (int step = 0; step < kMostSteps && GuideController::HaveGuideMask(); ++step) {
      const Ref<Node> focused = GuideController::Instance().srcUI;
      ASSERT_TRUE(focused) << "an overlay with nothing to press";
      // A card is pressed on its face, a control inside the focused view.
      Node* press = PressableWithin(*focused);
      ASSERT_NE(press, nullptr) << focused->Path() << " cannot be pressed through the overlay";
      driver.Tap(press->Path());
      driver.Wait(1);
      // Progress means that the overlay has gone or that its focus has moved to another node.
      ASSERT_TRUE(!GuideController::HaveGuideMask() || GuideController::Instance().srcUI != focused)
          << focused->Path() << " leaves the overlay holding every touch";
    }
    EXPECT_FALSE(GuideController::HaveGuideMask());
    // Clears up after a failed lesson, so that its overlay does not block the remaining rows.
    if (GuideController::HaveGuideMask()) GuideController::Instance().ClearGuide();
    // Closes whatever pages the lesson opened, so that the next row starts from a bare home
    // screen.
    for (Node* page : Driver::FindAll("PopPanel")) page->Destroy();
    for (Node* page : Driver::FindAll("EventPage")) page->Destroy();
    for (const char* page : {"MallPage", "GetCardPanel", "BattlePassPanel"}) {
      for (Node* node : Driver::FindAll(page)) node->Destroy();
    }
    driver.Frames(2);
  }
}

}  // namespace
}  // namespace ink

/*
 * Drives the developer panel by touch in the running game: the hidden-spot gesture that opens it,
 * then its fields, buttons and switches. One test boots a game per build kind to pin the gesture
 * down; the rest start from a fixture that has already tapped the panel open. Each test acts
 * through the driver and reads the outcome from saved data, the configuration tables or the scene.
 * A taken level or a gift of copies closes the panel, so anything that follows must open it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/field/scene_arrangement_box.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "home/custom_cursor.h"
#include "home/debug_pop.h"
#include "platform/base/log.h"
#include "platform/host/screen.h"
#include "platform/scene/rect.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"
#include "sdk/ab_test.h"
#include "sdk/zo_manager.h"
#include "support/play_test.h"

namespace ink {
namespace {

/// Taps the home screen's hidden spot `taps` times, `gap` seconds apart.
void TapSpot(Driver& driver, int taps, float gap) {
  for (int i = 0; i < taps; ++i) {
    // The wait falls only between taps, so the pause before the first one is whatever the caller
    // left.
    if (i > 0) driver.Wait(gap);
    driver.Tap("debugBtn");
  }
  driver.Frames(2);
}

/// Backspaces enough to empty any field of the panel.
constexpr std::size_t kClearKeys = 16;

bool PanelOpen() { return !Driver::FindAll("DebugPop").empty(); }

TEST(DebugGestureTest, FiveQuickTapsOpenThePanelOnlyInATestBuild) {
  Log::PrintToConsole(false);
  for (const bool testBuild : {false, true}) {
    SCOPED_TRACE(testBuild);
    Driver driver({.launch = {.build = {.isTest = testBuild}}});
    FinishLessons();
    driver.Boot();
    TapSpot(driver, 4, 0.3F);
    EXPECT_FALSE(PanelOpen());
    // A tap 0.7 s or more after the last starts the count afresh, and is not counted itself.
    driver.Wait(0.75F);
    // Of these five the first only restarts the count, which leaves four, one short. The sixth tap
    // below follows well within 0.7 s and completes the five.
    TapSpot(driver, 5, 0.6F);
    EXPECT_FALSE(PanelOpen());
    driver.Wait(0.1F);
    driver.Tap("debugBtn");
    driver.Frames(2);
    EXPECT_EQ(PanelOpen(), testBuild);
  }
}

/// The real game on its home screen, with the developer panel open.
class DebugPopTest : public testing::Test {
 protected:
  DebugPopTest() {
    Log::PrintToConsole(false);
    FinishLessons();
    driver.Boot();
    TapSpot(driver, 5, 0.2F);
    driver.Wait(1);
  }

  // Looks the panel up afresh on each call, since it can be closed and reopened within a test.
  // With no panel open, at(0) throws.
  DebugPop& Panel() { return Driver::FindAll("DebugPop").at(0)->Require<DebugPop>(); }
  /// Types into the field by touch, over whatever it held.
  void Enter(const char* field, const std::string& text) {
    // The tap gives the field the keyboard, the backspaces clear it and the newline ends the edit.
    // Text longer than 16 characters would be left over in part; the longest typed here has 11.
    driver.Tap(field);
    driver.Type(std::string(kClearKeys, '\b') + text + "\n");
  }

  // The gesture opens nothing without the test build, so every test of this fixture depends on
  // this flag.
  Driver driver{{.launch = {.build = {.isTest = true}}}};
};

TEST_F(DebugPopTest, ALevelIsTakenOnlyWhenItIsAWholeNumberAboveZero) {
  EXPECT_EQ(Panel().LevelInput->Value(), "1");
  // Kept only to compare addresses later. The node may be gone once a level is taken, so it must
  // not be read through then.
  const Node* oldMap = SceneArrangementBox::Instance()->GetNode().Children()[0];
  // Covers zero, a negative, no digits, digits with a tail, an empty field and a number beyond a
  // 32-bit int. A refusal leaves the panel open, which lets the next round type into it.
  for (const char* refused : {"0", "-3", "abc", "12x", "", "99999999999"}) {
    SCOPED_TRACE(refused);
    Enter("LevelInput", refused);
    driver.Tap("LevelBtn");
    driver.Frames(1);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(GameData::CurrentLevel(), 1);
    EXPECT_EQ(GameData::TotalLevel(), 1);
  }

  Enter("LevelInput", "12");
  driver.Tap("LevelBtn");
  driver.Frames(2);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(GameData::CurrentLevel(), 12);
  EXPECT_EQ(GameData::TotalLevel(), 12);
  // The battlefield is laid anew for that level.
  const auto maps = SceneArrangementBox::Instance()->GetNode().Children();
  ASSERT_EQ(maps.size(), 1U);
  EXPECT_NE(maps[0], oldMap);
  const std::string map = LevelScenModel::Instance().GetLevelScenById(12);
  // The node bears the last part of the map's path: "a/b/c" gives "c". Without a slash, rfind
  // gives npos, and npos + 1 wraps to 0, which keeps the whole string.
  EXPECT_EQ(maps[0]->Name(), map.substr(map.rfind('/') + 1));
}

TEST_F(DebugPopTest, GivingCopiesTopsUpOwnedCardsAndUnlocksTheRestAtLevelOne) {
  const std::vector<int> cards = CardModel::Instance().GetCardId();
  const std::vector<int> commanders = CommonderModel::Instance().GetCommonderId();
  // Two are needed of each kind: the first plays the owned card, the second a locked one.
  ASSERT_GE(cards.size(), 2U);
  ASSERT_GE(commanders.size(), 2U);
  const auto prepare = [](const std::vector<int>& ids) {
    for (const int id : ids) {
      GameData::SetCardLevel(id, 0, false);
      GameData::SetCardCount(id, 0);
    }
    // Must come after the loop, which has just cleared this card along with the others.
    GameData::SetCardLevel(ids[0], 3, false);
    GameData::SetCardCount(ids[0], 2);
  };
  prepare(cards);
  prepare(commanders);

  // A count that is not one gives nothing, and leaves the panel open.
  Enter("CardInput", "0");
  driver.Tap("CardBtn");
  Enter("commanderInput", "two");
  driver.Tap("commanderBtn");
  driver.Frames(1);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(GameData::GetCardLevel(cards[1]), 0);
  // Commanders keep their level and copies in the same store as cards, looked up by their own ids.
  EXPECT_EQ(GameData::GetCardLevel(commanders[1]), 0);

  Enter("CardInput", "5");
  driver.Tap("CardBtn");
  driver.Frames(2);
  EXPECT_FALSE(PanelOpen());
  TapSpot(driver, 5, 0.2F);
  driver.Wait(1);
  Enter("commanderInput", "5");
  driver.Tap("commanderBtn");
  driver.Frames(2);
  EXPECT_FALSE(PanelOpen());

  for (const std::vector<int>* ids : {&cards, &commanders}) {
    const std::vector<int>& list = *ids;
    EXPECT_EQ(GameData::GetCardLevel(list[0]), 3);
    // The owned card adds the gift to what it had, 2 + 5 = 7, and stays at level 3. A locked one
    // goes to level 1 and gets no copies on top.
    EXPECT_EQ(GameData::GetCardCount(list[0]), 7);
    for (std::size_t i = 1; i < list.size(); ++i) {
      SCOPED_TRACE(list[i]);
      EXPECT_EQ(GameData::GetCardLevel(list[i]), 1);
      EXPECT_EQ(GameData::GetCardCount(list[i]), 0);
    }
  }
}

TEST_F(DebugPopTest, TheEnemyStrengthTakesOnlyAFiniteNumberAboveZero) {
  // A reference into the manager, so each check reads the value that the button has just set or
  // left alone.
  float& strength = ZOManager::Instance().difficultyParam;
  Enter("difficultyParam", "2.5");
  driver.Tap("applyBtn");
  EXPECT_FLOAT_EQ(strength, 2.5F);
  // "inf" and "nan" are spellings that the standard float parsers accept, and 1e99 lies beyond the
  // largest float, about 3.4e38. The 2.5 set above must outlast them all.
  for (const char* refused : {"", "abc", "0", "-1", "inf", "nan", "1e99", "3x"}) {
    SCOPED_TRACE(refused);
    Enter("difficultyParam", refused);
    driver.Tap("applyBtn");
    EXPECT_FLOAT_EQ(strength, 2.5F);
  }
  EXPECT_TRUE(PanelOpen());
}

TEST_F(DebugPopTest, GiftsSwitchesAndTheSettingsWorkByTouch) {
  const int coins = GameData::Coin();
  const int gems = GameData::Diam();
  // Starting from zero lets the count be compared with the gift itself, not with a difference.
  GameData::SetEventCount(0);
  driver.Tap("CoinBtn");
  driver.Tap("diamondBtn");
  driver.Tap("challengeBtn");
  EXPECT_EQ(GameData::Coin(), coins + DebugPop::kCoinGift);
  EXPECT_EQ(GameData::Diam(), gems + DebugPop::kGemGift);
  EXPECT_EQ(GameData::EventCount(), DebugPop::kChallengeTries);

  // The switches show the tables in use, and choose them.
  EXPECT_FALSE(Panel().toggle1->IsOn());
  EXPECT_TRUE(Panel().toggle3->IsOn());
  driver.Tap("toggle1");
  driver.Tap("toggle3");
  EXPECT_EQ(ABTest::Config().bonusLevelDiffculty, 1);
  EXPECT_EQ(ABTest::FixedConfig().specialLevel, 0);
  driver.Tap("toggle1");
  EXPECT_EQ(ABTest::Config().bonusLevelDiffculty, 0);

  driver.Tap("settingBtn");
  driver.Wait(1);
  ASSERT_EQ(Driver::FindAll("SettingPop").size(), 1U);
  EXPECT_EQ(Driver::FindAll("SettingPop")[0]->Parent(), &Panel().GetNode());
  // The settings open as a child of the panel and both have a CloseBtn, so the path has to say
  // whose is meant.
  driver.Tap("SettingPop/CloseBtn");
  driver.Wait(0.2F);

  bool closed = false;
  Panel().onClosed = {&driver, [&closed] { closed = true; }};
  driver.Tap("DebugPop/CloseBtn");
  driver.Frames(1);
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(closed);
}

TEST_F(DebugPopTest, TheTouchMarkerShowsEachTouchAndTellsATapFromADrag) {
  CustomCursor& marker = *CustomCursor::Instance();
  EXPECT_FALSE(Panel().customCursor->IsOn());
  driver.Tap("customCursor");
  EXPECT_TRUE(marker.Enable());
  driver.Tap("DebugPop/CloseBtn");
  driver.Wait(0.5F);

  const Vec2 screen(Screen::Instance().size);
  struct Case {
    Vec2 from, to;
    bool tap;
  };
  for (const Case& each :
       {Case{{200, 900}, {200, 900}, true}, Case{{200, 900}, {260, 900}, false}, Case{{500, 300}, {506, 303}, true}}) {
    SCOPED_TRACE(each.to.x);
    // The last argument keeps the finger down, so the marker can be checked while it shows, before
    // Lift.
    driver.Drag(each.from, each.to, 0.3F, false);
    driver.Wait(0.2F);
    EXPECT_NEAR(marker.image->color.a, 1, 1e-3);
    // The canvas is as wide as the screen here, so a pixel is a unit.
    const Vec2 shown = marker.GetNode().GetRect().AnchoredPosition();
    // Touches count from the top left with y downwards, the marker from the centre with y upwards.
    // On a 1080 by 1920 screen a touch at (260, 900) would show at (-280, 60).
    EXPECT_NEAR(shown.x, each.to.x - screen.x / 2, 1);
    EXPECT_NEAR(shown.y, screen.y / 2 - each.to.y, 1);
    driver.Lift();
    EXPECT_EQ(marker.image->sprite.Path(), (each.tap ? marker.clickHand : marker.defaultHand).Path());
    driver.Wait(0.3F);
    EXPECT_NEAR(marker.image->color.a, 0, 1e-3);
  }

  // Turned off, it stays hidden.
  marker.SetEnable(false);
  driver.Tap(Vec2(300, 700));
  EXPECT_NEAR(marker.image->color.a, 0, 1e-3);
}

}  // namespace
}  // namespace ink

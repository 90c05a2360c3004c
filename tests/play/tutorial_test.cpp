#include <gtest/gtest.h>

#include <tuple>

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle_ui/main_canvas.h"
#include "data/cards/commander_models.h"
#include "data/save/game_data.h"
#include "driver/fight_player.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/guide/guide_mask.h"
#include "platform/base/log.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr float kLongestFight = 240;

/// A new player's save, led by the tutorial.
class Tutorial : public PlayTest {
 protected:
  Tutorial() : PlayTest(Lessons::Ahead) {}

  /// Whether the overlay leaves exactly the control of that name to press, of those named.
  static bool OnlyPressable(std::string_view name, std::initializer_list<std::string_view> others) {
    if (!GuideController::HaveGuideMask()) return false;
    for (const std::string_view other : others) {
      for (Node* node : Driver::FindAll(other)) {
        if (Driver::PressPoint(*node)) return false;
      }
    }
    for (Node* node : Driver::FindAll(name)) {
      if (Driver::PressPoint(*node)) return true;
    }
    return false;
  }
  /// A stroke across the ground in front of the headquarters, up the screen.
  void DrawInFrontOfTheHeadquarters() {
    const Vec2 size(Screen::Instance().size);
    driver.Drag({size.x * 0.3F, size.y * 0.35F}, {size.x * 0.7F, size.y * 0.35F});
  }
  static bool DragHintUp() {
    return GuideController::HaveGuideMask() && GuideController::Instance().guideMask->dragHint->IsActive();
  }
};

TEST_F(Tutorial, TheFirstBattleIsLedByTouchFromTheMapButtonToTheFirstStroke) {
  EXPECT_TRUE(OnlyPressable("HomeUI/mapBtn", {"settingBtn", "IdleButton"}));
  EXPECT_TRUE(FightManager::Instance().isPau);

  driver.Tap("mapBtn");
  EXPECT_TRUE(OnlyPressable("startBtn", {"Map/backBtn", "settingBtn"}));

  driver.Tap("startBtn");
  driver.Until("FightUI");
  driver.Wait(2);
  EXPECT_TRUE(FightManager::Instance().isFightStart);
  EXPECT_EQ(GuideData::GuideCount(), 1);
  EXPECT_TRUE(DragHintUp());
  EXPECT_TRUE(Driver::FindAll("FightUI/backBtn").empty()) << "the lesson cannot be left";
  // The waves wait for the lesson.
  driver.Wait(4);
  EXPECT_TRUE(EntityManager::Instance().enemyEntitieList.empty());

  DrawInFrontOfTheHeadquarters();
  EXPECT_GT(EntityManager::Instance().soldiersEntityList.size(), 0U);
  EXPECT_EQ(GuideData::GuideCount(), GuideData::kDone);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  EXPECT_FALSE(FightManager::Instance().isPau);
  EXPECT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
}

/// The card lessons after the first win, by touch: each step leaves only the control it points at to press.
TEST_F(Tutorial, TheFirstDrawIsEquippedUsedAndUpgradedByTouch) {
  constexpr int kFlamethrower = 1003;
  // Presses the one control the overlay points at (the view itself, or its button), after checking that a touch
  // there reaches it.
  const auto pressFocus = [this](std::string_view expected) {
    ASSERT_TRUE(GuideController::HaveGuideMask()) << "waiting for " << expected;
    const Ref<Node> focused = GuideController::Instance().srcUI;
    ASSERT_TRUE(focused) << "waiting for " << expected;
    EXPECT_TRUE(focused->Path().ends_with(expected)) << focused->Path();
    Node* target = PressableWithin(*focused);
    ASSERT_NE(target, nullptr) << focused->Path() << " cannot be pressed";
    driver.Tap(target->Path());
    driver.Wait(1);
  };
  const auto winALevel = [this](bool firstBattle) {
    driver.Tap("mapBtn");
    driver.Tap("startBtn");
    driver.Until("FightUI");
    driver.Wait(2);
    if (firstBattle) DrawInFrontOfTheHeadquarters();
  };
  const auto claimTheWin = [this] {
    ASSERT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
    driver.Until("receiveBtn");
    driver.Wait(0.5F);
    driver.Tap("receiveBtn");
    driver.Wait(3);
  };

  winALevel(true);
  claimTheWin();
  // The first draw: the card pack, the draw's close, the collection, the card, its equip button, the way out.
  pressFocus("buyCards");
  driver.Wait(1.5F);
  EXPECT_EQ(GameData::GetCardLevel(kFlamethrower), 1);
  pressFocus("closeBtn");
  pressFocus("tRoopButton");
  pressFocus("TroopCard");
  pressFocus("equipBtn");
  EXPECT_EQ(GameData::GetBattleCard(1), kFlamethrower);
  pressFocus("CloseBtn");
  EXPECT_EQ(GuideData::GuideMall(), 6);
  // Its first fight: the words on the battle button, then the new card's deck button.
  pressFocus("mapBtn");
  driver.Tap("startBtn");
  driver.Until("FightUI");
  driver.Wait(1);
  pressFocus("card1");
  EXPECT_EQ(GuideData::GuideMall(), GuideData::kDone);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  claimTheWin();
  // The second win also begins the battle pass's lesson, which ends as its page opens.
  pressFocus("battlePassBtn");
  EXPECT_EQ(GuideData::GuidePass(), GuideData::kDone);
  driver.Tap("backBtn");
  driver.Wait(0.5F);

  // The first upgrade: a second flamethrower from the pack is the copy that its next level costs.
  EXPECT_FALSE(GuideController::HaveGuideMask()) << "nothing points until the next pack";
  driver.Tap("buyCards");
  driver.Wait(2.5F);
  driver.Tap("closeBtn");
  driver.Wait(1);
  EXPECT_EQ(GuideData::GuideUpgrade(), 1);
  pressFocus("tRoopButton");
  pressFocus("BattleCard1");
  pressFocus("upGradeBtn");
  EXPECT_EQ(GameData::GetCardLevel(kFlamethrower), 2);
  pressFocus("CloseBtn");
  pressFocus("CloseBtn");
  pressFocus("mapBtn");
  driver.Tap("startBtn");
  driver.Until("FightUI");
  EXPECT_EQ(GuideData::GuideUpgrade(), GuideData::kDone);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  EXPECT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
}

/// The commander's lesson after the win that opens the commander tab: it leads through the collection to the
/// commander's pop-up, whose equip button stands on the preview stage's canvas, and into the next fight.
TEST(TutorialCommander, TheFirstCommanderIsEquippedByTouchFromAboveThePreview) {
  Driver driver({});
  Log::PrintToConsole(false);
  FinishLessons();
  GuideData::SetGuideHero(0);
  GameData::SetCurrentLevel(10);
  GameData::SetTotalLevel(10);
  // A deck that wins the level.
  for (const auto& [slot, id, level] : {std::tuple{0, 1001, 6}, {1, 1003, 6}, {2, 1005, 5}, {3, 1002, 5}}) {
    GameData::SetCardLevel(id, level, false);
    GameData::SetBattleCard(slot, id);
  }
  driver.Boot();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Until("closeBtn");  // the reinforcements
  driver.Wait(0.5F);
  driver.Tap("closeBtn");
  ASSERT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
  for (const char* next : {"receiveBtn", "continueBtn"}) {
    driver.Until(next);
    driver.Wait(0.5F);
    driver.Tap(next);
  }
  driver.Wait(3);
  const int captain = CommonderModel::Instance().GetCommonderId().front();
  EXPECT_EQ(GameData::GetCardLevel(captain), 1);
  for (const std::string_view step : {"tRoopButton", "heroTagBtn", "HeroCard", "equipBtn"}) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(GuideController::HaveGuideMask());
    const Ref<Node> focused = GuideController::Instance().srcUI;
    ASSERT_TRUE(focused);
    EXPECT_TRUE(focused->Path().ends_with(step)) << focused->Path();
    Node* target = PressableWithin(*focused);
    ASSERT_NE(target, nullptr) << focused->Path() << " cannot be pressed";
    driver.Tap(target->Path());
    driver.Wait(1.5F);
  }
  EXPECT_EQ(GameData::HeroBattleCard(), captain);
  EXPECT_EQ(GuideData::GuideHero(), 6);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  driver.Tap("CloseBtn");
  driver.Wait(1);
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Until("FightUI");
  EXPECT_EQ(GuideData::GuideHero(), GuideData::kDone);
}

/// A game closed during a lesson and started again: the save holds the counters as they were.
TEST(TutorialRestart, EachStepLeavesSomethingToPressAndTheNextFightGoesOn) {
  struct Case {
    const char* name;
    int count, mall, upgrade, hero;
  };
  constexpr int kDone = GuideData::kDone;
  for (const Case& step :
       {Case{"during the drag hint", 1, 0, 0, 0}, Case{"before the second deck button", kDone, 6, 0, 0},
        Case{"at the second deck button", kDone, 7, kDone, 0},
        Case{"on the way to the upgraded card's fight", kDone, kDone, 6, 0},
        Case{"before the skill tips", kDone, kDone, kDone, 6}}) {
    SCOPED_TRACE(step.name);
    Driver driver({});
    FinishLessons();
    GuideData::SetGuideCount(step.count);
    GuideData::SetGuideMall(step.mall);
    GuideData::SetGuideUpgrade(step.upgrade);
    GuideData::SetGuideHero(step.hero);
    driver.Boot();
    driver.Tap("mapBtn");
    driver.Tap("startBtn");
    driver.Until("FightUI");
    driver.Wait(1);
    const FightManager& fight = FightManager::Instance();
    if (step.count != kDone) {
      // The save of a first battle is begun anew, and its fight opens with the drag hint, not a focus.
      ASSERT_TRUE(GuideController::HaveGuideMask());
      EXPECT_TRUE(GuideController::Instance().guideMask->dragHint->IsActive());
      EXPECT_FALSE(GuideController::Instance().currUI);
    } else if (GuideController::HaveGuideMask()) {
      // A focus is on a deck button that holds a card, and pressing it ends the lesson and frees the fight.
      const Ref<Node> focused = GuideController::Instance().srcUI;
      ASSERT_TRUE(focused);
      ASSERT_TRUE(Driver::PressPoint(*focused));
      driver.Tap(focused->Path());
      EXPECT_EQ(GuideData::GuideMall(), kDone);
      EXPECT_FALSE(GuideController::HaveGuideMask());
    }
    EXPECT_EQ(GuideData::GuideUpgrade() == 6, false);
    EXPECT_EQ(GuideData::GuideHero() == 6, false);
    EXPECT_TRUE(FightPlayer(driver).Play(kLongestFight).won) << "the fight can be played to its end";
    EXPECT_FALSE(fight.isPau);
  }
}

/// A game closed at any step of the card lessons and started again: wherever the player goes from the home screen
/// (the card collection, then a fight), every overlay that comes up leaves its focus to press, and pressing it leads
/// on to a fight.
TEST(TutorialRestart, ACardLessonResumedAtAnyStepNeverLeavesADeadEnd) {
  constexpr int kDone = GuideData::kDone;
  constexpr int kFirstDrawn = 1003;
  struct Case {
    int mall, upgrade, hero;
  };
  std::vector<Case> cases;
  for (int step = 1; step <= 7; ++step) cases.push_back({step, 0, 0});
  for (int step = 1; step <= 5; ++step) cases.push_back({kDone, step, 0});
  for (int step = 1; step <= 5; ++step) cases.push_back({kDone, kDone, step});
  for (const Case& step : cases) {
    SCOPED_TRACE(testing::Message() << "lessons at " << step.mall << ", " << step.upgrade << ", " << step.hero);
    Driver driver({});
    FinishLessons();
    GuideData::SetGuideMall(step.mall);
    GuideData::SetGuideUpgrade(step.upgrade);
    GuideData::SetGuideHero(step.hero);
    // What the player holds at that point: the drawn card, copies to upgrade it, and the first commander.
    GameData::SetCardLevel(kFirstDrawn, 1, true);
    if (step.mall == kDone) GameData::SetCardCount(kFirstDrawn, 5);
    if (step.upgrade == kDone) {
      GameData::SetCurrentLevel(11);  // the first commander is won on level 10
      GameData::SetCardLevel(CommonderModel::Instance().GetCommonderId().front(), 1, true);
    }
    driver.Boot();
    const auto followTheLesson = [&driver] {
      for (int press = 0; press < 8 && GuideController::HaveGuideMask(); ++press) {
        const Ref<Node> focused = GuideController::Instance().srcUI;
        if (!focused) break;  // a hint without a focus, such as the drag hint, lets the whole screen be pressed
        Node* target = PressableWithin(*focused);
        ASSERT_NE(target, nullptr) << focused->Path() << " is the focus, and cannot be pressed";
        driver.Tap(target->Path());
        driver.Wait(1.5F);
      }
    };
    driver.Wait(1);
    followTheLesson();
    if (!Driver::FindAll("tRoopButton").empty() && Driver::PressPoint(*Driver::FindAll("tRoopButton").front())) {
      driver.Tap("tRoopButton");
      driver.Wait(1);
      followTheLesson();
      for (Node* close : Driver::FindAll("PopPanel/CloseBtn")) {
        if (Driver::PressPoint(*close)) driver.Tap(close->Path());
      }
      driver.Wait(1);
      followTheLesson();
    }
    // A lesson may have led to the map already.
    if (Driver::FindAll("Map/startBtn").empty()) driver.Tap("mapBtn");
    driver.Tap("startBtn");
    driver.Until("FightUI");
    driver.Wait(1);
    followTheLesson();
    if (!Driver::FindAll("SupportPop/closeBtn").empty()) driver.Tap("SupportPop/closeBtn");  // from level 5
    EXPECT_TRUE(FightPlayer(driver).Play(kLongestFight).won) << "the fight can be played to its end";
    // And the lesson was not lost on the way: each has come to its end.
    EXPECT_EQ(GuideData::GuideMall(), kDone);
    EXPECT_EQ(GuideData::GuideUpgrade(), step.mall == kDone ? kDone : 0);
    EXPECT_EQ(GuideData::GuideHero(), step.upgrade == kDone ? kDone : 0);
  }
}

}  // namespace
}  // namespace ink

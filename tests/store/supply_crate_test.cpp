#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "data/save/game_data.h"
#include "home/draws/get_card_panel.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "store/offers/box_open_pop.h"
#include "store/offers/treasure_script.h"
#include "support/play_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;

constexpr int kNormal = 1;
constexpr int kPrime = 2;
/// The tables' waits after an opening, in seconds.
constexpr int kNormalWait = 600;
constexpr int kPrimeWait = 3600;
/// Seconds for a pop-up to open and take touches.
constexpr float kOpening = 0.5F;

/// The home screen of a player past the store's level, with crates waiting in its slots.
class SupplyCrateTest : public PlayTest {
 protected:
  SupplyCrateTest() {
    GameData::SetCurrentLevel(12);
    Videos(VideoMode::Watch);
  }

  static int Now() { return GameTimer::From1970Timestamp(); }
  void Videos(VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }
  /// `count` crates of a kind, the next of which opens in `secondsLeft`.
  static void Crates(int type, int count, int secondsLeft) {
    GameData::SetTreasureCount(type, count - GameData::GetTreasureCount(type));
    GameData::SetTreasureTime(type, Now() + secondsLeft);
    HomeUI::Current()->ShowTreasure();
  }
  /// Opened by a tap on the kind's slot, past its opening.
  BoxOpenPop& OpenBySlot(int type) {
    driver.Tap(type == kPrime ? "maxTreasure" : "normalTreasure");
    driver.Wait(kOpening);
    return *Popup();
  }
  static BoxOpenPop* Popup() { return Find<BoxOpenPop>("BoxOpen"); }
  static GetCardPanel* Draw() { return Find<GetCardPanel>("GetCardPanel"); }
  template <class T>
  static T* Find(std::string_view name) {
    const std::vector<Node*> found = Driver::FindAll(name);
    return found.empty() ? nullptr : found.front()->Get<T>();
  }
  /// Takes the draw and the pop-up away, as their close buttons would.
  void ClearScreens() {
    for (const char* name : {"GetCardPanel", "BoxOpen"}) {
      for (Node* node : Driver::FindAll(name)) node->Destroy();
    }
    driver.Frames(2);
  }
};

TEST_F(SupplyCrateTest, TheSlotAndThePopUpShowTheTimeLeftAndAGemForEveryTwoWholeMinutes) {
  const struct {
    int secondsLeft;
    const char* time;
    int gems;
  } cases[] = {{479, "00:07:59", 3}, {240, "00:04:00", 2}, {120, "00:02:00", 1}, {119, "00:01:59", 0}};
  TreasureScript& slot = HomeUI::Current()->normalTreasure->GetNode().Require<TreasureScript>();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.time);
    // Each count is read in the frame that sets the time, so that no second passes in between.
    Crates(kNormal, 1, each.secondsLeft);
    slot.OnPhysicsStep();
    EXPECT_EQ(slot.timeText->text, each.time);
    EXPECT_FALSE(slot.boxBG->IsActiveInHierarchy());
    EXPECT_EQ(slot.countText->text, "1");
    BoxOpenPop& pop = OpenBySlot(kNormal);
    Crates(kNormal, 1, each.secondsLeft);
    pop.OnPhysicsStep();
    EXPECT_EQ(pop.DiamOpenText->text, std::to_string(each.gems));
    EXPECT_TRUE(pop.DiamOpenBtn->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(pop.OpenBtn->GetNode().IsActiveInHierarchy());
    pop.Close();
    driver.Frames(2);
  }

  // With a gem too few nothing opens; the last two minutes are free, also with no gems at all.
  GameData::SetDiam(2);
  Crates(kNormal, 1, 479);
  OpenBySlot(kNormal).DiamOpenClick();
  driver.Frames(1);
  EXPECT_EQ(GameData::GetTreasureCount(kNormal), 1);
  EXPECT_EQ(GameData::Diam(), 2);
  EXPECT_EQ(Draw(), nullptr);
  ClearScreens();
  GameData::SetDiam(0);
  Crates(kNormal, 1, 100);
  OpenBySlot(kNormal);
  driver.Tap("DiamOpenBtn");
  EXPECT_EQ(GameData::GetTreasureCount(kNormal), 0);
  EXPECT_NE(Draw(), nullptr);
  ClearScreens();

  // Once the time has come the slot glows and says so, and the pop-up offers the plain opening alone.
  Crates(kNormal, 2, 0);
  slot.OnPhysicsStep();
  EXPECT_TRUE(slot.boxBG->IsActiveInHierarchy());
  EXPECT_EQ(slot.timeText->text, LocalizationControl::Instance().GetString(BoxOpenPop::kReadyKey));
  EXPECT_EQ(slot.countText->text, "2");
  BoxOpenPop& ready = OpenBySlot(kNormal);
  EXPECT_TRUE(ready.OpenBtn->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(ready.DiamOpenBtn->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(ready.SpeedBtn->GetNode().IsActiveInHierarchy());
}

TEST_F(SupplyCrateTest, ANormalCratePaysOneToFiveGemsAndACardAPrimeOneFiveToTenAndThree) {
  const struct {
    int type;
    int fewest, most, draws, wait;
    Enums::GetCardType pool;
  } kinds[] = {{kNormal, 1, 5, 1, kNormalWait, Enums::GetCardType::NormalTreasure},
               {kPrime, 5, 10, 3, kPrimeWait, Enums::GetCardType::MaxTreasure}};
  constexpr int kOpenings = 12;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    for (int i = 0; i < kOpenings; ++i) {
      Crates(kind.type, 1, -1);
      const int gems = GameData::Diam();
      OpenBySlot(kind.type);
      driver.Tap("OpenBtn");
      const int paid = GameData::Diam() - gems;
      EXPECT_GE(paid, kind.fewest);
      EXPECT_LE(paid, kind.most);
      ASSERT_NE(Draw(), nullptr);
      EXPECT_EQ(Draw()->getCardType, kind.pool);
      EXPECT_EQ(Draw()->CardCount, kind.draws);
      EXPECT_EQ(GameData::GetTreasureCount(kind.type), 0);
      EXPECT_EQ(GameData::GetTreasureTime(kind.type), Now() + kind.wait);
      EXPECT_EQ(Popup(), nullptr);
      // The slot leaves the home screen with its last crate.
      EXPECT_FALSE(HomeUI::Current()->maxTreasure->GetNode().IsActive() && kind.type == kPrime);
      ClearScreens();
    }
  }
}

TEST_F(SupplyCrateTest, TheSecondOfTwoPrimeCratesWaitsForTheRestartedTimer) {
  Crates(kPrime, 2, 0);
  OpenBySlot(kPrime);
  driver.Tap("OpenBtn");
  EXPECT_EQ(GameData::GetTreasureCount(kPrime), 1);
  EXPECT_EQ(GameData::GetTreasureTime(kPrime), Now() + kPrimeWait);
  ClearScreens();

  BoxOpenPop& pop = OpenBySlot(kPrime);
  EXPECT_FALSE(pop.OpenBtn->GetNode().IsActiveInHierarchy());
  pop.OpenClick();
  driver.Frames(1);
  EXPECT_EQ(GameData::GetTreasureCount(kPrime), 1);
  EXPECT_EQ(Draw(), nullptr);

  driver.Away(kPrimeWait);
  driver.Frames(2);
  driver.Tap("OpenBtn");
  EXPECT_EQ(GameData::GetTreasureCount(kPrime), 0);
  EXPECT_NE(Draw(), nullptr);
}

TEST_F(SupplyCrateTest, AWatchedVideoOpensALockedCrateAtOnceAndAFailedOneChangesNothing) {
  Crates(kNormal, 1, 500);
  const int locked = GameData::GetTreasureTime(kNormal);
  Videos(VideoMode::Fail);
  OpenBySlot(kNormal);
  driver.Tap("SpeedBtn");
  driver.Frames(2);
  EXPECT_EQ(GameData::GetTreasureCount(kNormal), 1);
  EXPECT_EQ(GameData::GetTreasureTime(kNormal), locked);
  EXPECT_NE(Popup(), nullptr);
  EXPECT_FALSE(Driver::FindAll("GlobalGameTip").empty());

  Videos(VideoMode::Watch);
  driver.Tap("SpeedBtn");
  driver.Frames(2);
  EXPECT_EQ(GameData::GetTreasureCount(kNormal), 0);
  EXPECT_EQ(GameData::GetTreasureTime(kNormal), Now() + kNormalWait);
  EXPECT_NE(Draw(), nullptr);
  EXPECT_EQ(Popup(), nullptr);

  // Without a video to show, the pop-up offers none.
  ClearScreens();
  Videos(VideoMode::None);
  Crates(kNormal, 1, 500);
  EXPECT_FALSE(OpenBySlot(kNormal).SpeedBtn->GetNode().IsActiveInHierarchy());
}

TEST_F(SupplyCrateTest, WithNoCrateWaitingNothingOpensAndTheCountNeverGoesBelowZero) {
  GameData::SetDiam(100);
  for (const int secondsLeft : {0, 500}) {
    SCOPED_TRACE(secondsLeft);
    Crates(kNormal, 0, secondsLeft);
    // The home screen hides the empty slot; its pop-up, opened all the same, takes nothing.
    EXPECT_FALSE(HomeUI::Current()->normalTreasure->GetNode().IsActive());
    BoxOpenPop& pop = BoxOpenPop::Open(kNormal);
    driver.Frames(2);
    pop.OpenClick();
    pop.DiamOpenClick();
    pop.SpeedClick();
    driver.Frames(3);
    EXPECT_EQ(GameData::GetTreasureCount(kNormal), 0);
    EXPECT_EQ(GameData::Diam(), 100);
    EXPECT_EQ(Draw(), nullptr);
    ClearScreens();
  }
}

}  // namespace
}  // namespace ink

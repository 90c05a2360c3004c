/*
 * Opens the battle pass page by touch and checks its level bar, reward rows, gift box, task
 * refresh and guide lesson. Most tests first put experience, tasks or the refresh time into
 * BattlePassData, then call Open(), since the page takes its state from there as it opens. They
 * press buttons through the driver and compare the widgets with the save and with the panels and
 * toasts that appear. Toasts and reward panels outlive the press that caused them, so Settle()
 * clears them before the next count.
 */
#include "store/pass/battle_pass_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/host/device.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_manager.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;

// Expected texts come from the same localization as the page, so the tests don't depend on the
// wording of a language.
std::string Words(std::string_view key) { return LocalizationControl::Instance().GetString(key); }

// Counts only toasts still in the scene, so the result depends on how long ago they were raised.
int Toasts(std::string_view key) {
  int count = 0;
  for (Node* node : Driver::FindAll("GlobalGameTip")) {
    if (node->Require<GlobalGameTip>().txtInfo->text == Words(key)) ++count;
  }
  return count;
}

// Looks at the whole chain of parents: a node that is active itself but lies under a hidden parent
// is not shown.
bool Shown(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }

class BattlePassPanelTest : public BattleUiTest {
 protected:
  BattlePassPanelTest() {
    GameData::SetCurrentLevel(5);
    // The home screen already exists when the level is set, so it has to be updated before
    // battlePassBtn is tapped.
    canvas.homeUI->UpdateUI();
    driver.GetGame().GetPublisher().videoMode = VideoMode::Watch;
  }

  // Needs the home screen's button within reach of a touch. The panel is dereferenced unchecked,
  // so the wait for backBtn has to come first.
  BattlePassPanel& Open() {
    driver.Tap("battlePassBtn");
    driver.Until("backBtn");
    return *Panel();
  }
  // Null when no page is in the scene.
  static BattlePassPanel* Panel() {
    const std::vector<Node*> found = Driver::FindAll("BattlePassPanel");
    return found.empty() ? nullptr : found.front()->Get<BattlePassPanel>();
  }
  // SetTask() comes before the ids are read, so that progress goes to the tasks now in the slots.
  // Adding a task's whole condition finishes it in one call.
  static void FinishAllTasks() {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetTask();
    for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
      const int id = BattlePassData::GetTaskID(slot);
      pass.AddTaskProgress(id, BattlePassData::GetTaskCondition(id));
    }
  }
  // The time is saved as text, counted from the device's local clock; negative seconds give a
  // moment already past.
  static void SetRefreshIn(std::int64_t seconds) {
    BattlePassData::SetRefreshTaskTime((Device::Instance().localTime() + seconds).ToString());
  }
  /// Closes whatever the last press opened over the page, and lets its toasts fade.
  void Settle() {
    // A panel left here would be found again by the next search for GetCardPanel, which expects
    // exactly one.
    for (Node* draw : Driver::FindAll("GetCardPanel")) draw->Destroy();
    for (Node* show : Driver::FindAll("MallShowPanel")) show->Destroy();
    driver.Wait(4);
  }
};

TEST_F(BattlePassPanelTest, OpensOnItsLevelWithTheBarAndTheListWhereTheExperienceIs) {
  const struct {
    int exp;
    const char* level;
    std::string bar;
    float fill;
    float scrolled;  // units
  } cases[] = {
      {100, "1", "0/100", 0, 0},
      {399, "3", "99/100", 0.99F, 0},
      {850, "8", "50/100", 0.5F, 8 * 198 - 374},
      {3000, "30", Words("general_maxlevel"), 1, -1},
  };
  // A level takes 100 experience: 399 is level 3 with 99 of 100, so the bar is 0.99 full. At 850
  // the list is scrolled by 8 * 198 - 374 = 1210 units. A scroll of -1 leaves the position
  // unchecked.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.exp);
    BattlePassData::SetExp(each.exp);
    BattlePassPanel& panel = Open();
    EXPECT_EQ(panel.lvTxt->text, each.level);
    EXPECT_EQ(panel.expProgressTxt->text, each.bar);
    EXPECT_FLOAT_EQ(panel.expFill->fillAmount, each.fill);
    // The last level's row lies at the list's end, which the list does not pass.
    if (each.scrolled >= 0) {
      EXPECT_EQ(panel.itemsRoot->Parent()->GetRect().AnchoredPosition().y, each.scrolled);
    }
    // The rows reached are claimable, the others locked.
    const auto& reached = panel.itemsRoot->Child(0).Require<ZOBattlePassItem>();
    EXPECT_TRUE(Shown(reached.norGetBtn));
    EXPECT_FALSE(Shown(reached.norLock));
    EXPECT_TRUE(Shown(reached.lightObj));
    if (each.exp < BattlePassPanel::kFullExp) {
      // Rows count from zero and levels from one, so the level is also the index of the first row
      // not reached: at level 3, Child(3) is the row of level 4. At full experience there is no
      // such row.
      const auto& next = panel.itemsRoot->Child(BattlePassData::Level()).Require<ZOBattlePassItem>();
      EXPECT_TRUE(Shown(next.norLock) && Shown(next.videoLock) && Shown(next.grayObj));
      EXPECT_FALSE(Shown(next.norGetBtn) || Shown(next.norMark));
    }
    // The experience video waits between the level's row and the next while there is a level to climb.
    EXPECT_EQ(Shown(panel.getExpBox), each.exp < BattlePassPanel::kFullExp);
    // The old page must be gone before the next case, as Panel() takes the first one it finds.
    panel.OnBackBtn();
    driver.Frames(1);
  }
}

// 500 experience is level 5, which makes rows 0 to 4 claimable and row 5 the first locked one.
TEST_F(BattlePassPanelTest, ARowPaysOnceWhenReachedAndSaysWhyNotOtherwise) {
  // Level 1 pays 130 coins free and 20 gems for a video.
  BattlePassData::SetExp(500);
  BattlePassPanel& panel = Open();
  const int coins = GameData::Coin();
  driver.Reveal("row0/norBtn");
  driver.Tap("row0/norBtn");
  // The second tap must add neither coins nor another toast.
  driver.Tap("row0/norBtn");
  EXPECT_EQ(GameData::Coin() - coins, 130);
  EXPECT_EQ(Toasts("ui_Tips_getreward"), 1);
  const auto& row = panel.itemsRoot->Child(0).Require<ZOBattlePassItem>();
  EXPECT_TRUE(Shown(row.norMark));
  EXPECT_FALSE(Shown(row.norGetBtn));
  Settle();

  // A failed video must leave the reward unclaimed, so that the same button pays once a video is
  // watched.
  driver.GetGame().GetPublisher().videoMode = VideoMode::Fail;
  driver.Tap("row0/videoBtn");
  driver.Frames(1);
  EXPECT_EQ(Toasts("ui_Tips_videofailed"), 1);
  EXPECT_FALSE(BattlePassData::IfVideoItemGot(0));
  driver.GetGame().GetPublisher().videoMode = VideoMode::Watch;
  const int gems = GameData::Diam();
  driver.Tap("row0/videoBtn");
  driver.Frames(1);
  EXPECT_EQ(GameData::Diam() - gems, 20);
  EXPECT_TRUE(BattlePassData::IfVideoItemGot(0));
  Settle();

  // Each kind of reward: a crate's draw from its pool, the nukes with their reveal, a fixed card whatever its count.
  const struct {
    const char* button;
    std::optional<Enums::GetCardType> pool;
    int card, nukes;
  } kinds[] = {
      {"row1/videoBtn", Enums::GetCardType::GemPool, 0, 0},
      {"row2/norBtn", Enums::GetCardType::ADPool, 0, 0},
      {"row2/videoBtn", std::nullopt, 0, 1},
      {"row4/videoBtn", std::nullopt, 1005, 0},
  };
  // A reward opens either the nukes' MallShowPanel or a GetCardPanel, never both. An empty pool or
  // a card of 0 means that the value is not checked for that row.
  for (const auto& each : kinds) {
    SCOPED_TRACE(each.button);
    const int nukes = StoreData::NukeCount();
    driver.Reveal(each.button);
    driver.Tap(each.button);
    driver.Frames(1);
    EXPECT_EQ(StoreData::NukeCount() - nukes, each.nukes);
    EXPECT_EQ(Driver::FindAll("MallShowPanel").size(), each.nukes > 0 ? 1U : 0U);
    const std::vector<Node*> draws = Driver::FindAll("GetCardPanel");
    ASSERT_EQ(draws.size(), each.nukes > 0 ? 0U : 1U);
    if (each.pool) {
      EXPECT_EQ(draws.front()->Require<GetCardPanel>().getCardType, *each.pool);
    }
    if (each.card > 0) {
      EXPECT_EQ(draws.front()->Require<GetCardPanel>().card.CardId, each.card);
    }
    Settle();
  }

  // Emitting the click runs the handler directly, without scrolling the locked row into view or
  // reaching it by touch.
  panel.itemsRoot->Child(5).Require<ZOBattlePassItem>().norBtn->onClick.Emit();
  EXPECT_EQ(Toasts("ui_Tips_unlock"), 1);
  EXPECT_FALSE(BattlePassData::IfNormalItemGot(5));
}

TEST_F(BattlePassPanelTest, TheGiftBoxFillsWithTasksAndPaysADrawAtThree) {
  // Starts the count from zero, so the two additions give exactly 2 / 3, one short of a draw.
  BattlePassData::ResetTaskBoxProgress();
  BattlePassData::AddTaskBoxProgress();
  BattlePassData::AddTaskBoxProgress();
  BattlePassPanel& panel = Open();
  EXPECT_EQ(panel.freeGiftProgressTxt->text, "2 / 3");
  EXPECT_TRUE(Shown(panel.freeGiftTitle));
  driver.Tap("freeGiftBtn");
  EXPECT_TRUE(Driver::FindAll("GetCardPanel").empty());

  BattlePassData::AddTaskBoxProgress();
  // The progress was changed behind the open page, which has to be told to show it.
  panel.UpdateUI();
  EXPECT_EQ(panel.freeGiftProgressTxt->text, Words("general_freeget"));
  EXPECT_FALSE(Shown(panel.freeGiftTitle));
  driver.Tap("freeGiftBtn");
  driver.Frames(1);
  const std::vector<Node*> draws = Driver::FindAll("GetCardPanel");
  ASSERT_EQ(draws.size(), 1U);
  EXPECT_EQ(draws.front()->Require<GetCardPanel>().getCardType, Enums::GetCardType::ADPool);
  // Claiming empties the box, so the page goes back to 0 / 3 with its title shown.
  EXPECT_EQ(BattlePassData::GetTaskBoxProgress(), 0);
  EXPECT_EQ(panel.freeGiftProgressTxt->text, "0 / 3");
  EXPECT_TRUE(Shown(panel.freeGiftTitle));
}

TEST_F(BattlePassPanelTest, TheWaitForNewTasksRoundsUpToTheNextMinuteOrHour) {
  const LocalizationControl& texts = LocalizationControl::Instance();
  // The minutes are cut to whole ones and one is added, even on an exact minute: 2:30:00 gives 31
  // and 58:59 gives 59. When that makes 60, the text with hours alone is used: 59:10 becomes 1
  // hour and 3:59:00 becomes 4.
  EXPECT_EQ(BattlePassPanel::RefreshWaitText(2 * 3600 + 30 * 60), texts.Format("ui_mallpage_refreshtime", {"2", "31"}));
  EXPECT_EQ(BattlePassPanel::RefreshWaitText(58 * 60 + 59), texts.Format("ui_mallpage_refreshtime", {"0", "59"}));
  EXPECT_EQ(BattlePassPanel::RefreshWaitText(59 * 60 + 10), texts.Format("ui_mallpage_refreshtime2", {"1"}));
  EXPECT_EQ(BattlePassPanel::RefreshWaitText(3 * 3600 + 59 * 60), texts.Format("ui_mallpage_refreshtime2", {"4"}));

  // With every task done, the page shows the wait in place of the tasks.
  FinishAllTasks();
  SetRefreshIn(2 * 3600 + 30 * 60);
  BattlePassPanel& panel = Open();
  EXPECT_TRUE(Shown(panel.noTaskBox));
  EXPECT_FALSE(Shown(panel.taskItems));
  EXPECT_EQ(panel.taskRefreshTxt->text, texts.Format("ui_mallpage_refreshtime", {"2", "31"}));
  EXPECT_TRUE(panel.taskRefreshBtn->GetNode().IsActiveInHierarchy());
}

TEST_F(BattlePassPanelTest, NewTasksComeOnceWhenTheirTimeHasPassedOrCannotBeRead) {
  const struct {
    const char* name;
    bool garbled;
    float drawnAfter;  // seconds of the page being open
  } cases[] = {{"passed", false, 0}, {"unreadable", true, BattlePassPanel::kRefreshPoll}};
  // A time already past brings new tasks as the page opens. One that cannot be read leaves the
  // three finished tasks in place until the first poll.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    FinishAllTasks();
    if (each.garbled) {
      BattlePassData::SetRefreshTaskTime("soon");
    } else {
      SetRefreshIn(-1);
    }
    BattlePassPanel& panel = Open();
    if (each.drawnAfter > 0) {
      EXPECT_EQ(BattlePassManager::Instance().GetFinishTasks(), 3);
      // The extra 0.1 seconds carry the wait past the poll itself.
      driver.Wait(each.drawnAfter + 0.1F);
    }
    EXPECT_EQ(BattlePassManager::Instance().GetFinishTasks(), 0);
    EXPECT_EQ(Toasts("ui_Tips_taskrefresh"), 1);
    EXPECT_FALSE(Shown(panel.noTaskBox));
    const std::set<int> drawn{BattlePassData::GetTaskID(0), BattlePassData::GetTaskID(1), BattlePassData::GetTaskID(2)};
    // Kept besides the ids, so that a second draw of the same tasks with another condition would
    // still be noticed.
    const int condition = BattlePassData::GetTaskCondition(BattlePassData::GetTaskID(0));
    // The poll has ended: the new tasks stay.
    driver.Wait(3 * BattlePassPanel::kRefreshPoll);
    EXPECT_EQ(drawn, (std::set<int>{BattlePassData::GetTaskID(0), BattlePassData::GetTaskID(1),
                                    BattlePassData::GetTaskID(2)}));
    EXPECT_EQ(BattlePassData::GetTaskCondition(BattlePassData::GetTaskID(0)), condition);
    // The first toast has faded by now, and a second refresh would have raised another.
    EXPECT_EQ(Toasts("ui_Tips_taskrefresh"), 0);
    panel.OnBackBtn();
    driver.Frames(1);
  }
}

TEST_F(BattlePassPanelTest, ThePassLessonEndsByTouchOnThePageItPointsAt) {
  GuideData::SetGuidePass(0);
  GuideController::Instance().ShowPassGuide();
  // The lesson's counter, its mask and its focus are checked a frame after it is asked for.
  driver.Frames(1);
  ASSERT_EQ(GuideData::GuidePass(), 1);
  ASSERT_TRUE(GuideController::HaveGuideMask());
  // Compares node addresses, so the focus must be the home screen's own button and not another of
  // the same name.
  ASSERT_EQ(GuideController::Instance().srcUI.Get(), &canvas.homeUI->battlePassBtn->GetNode());
  driver.Tap("battlePassBtn");
  driver.Until("backBtn");
  EXPECT_NE(Panel(), nullptr);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  EXPECT_EQ(GuideData::GuidePass(), GuideData::kDone);
  // The page is pressable: nothing of the lesson is left over it.
  EXPECT_TRUE(Driver::PressPoint(*Driver::FindAll("backBtn").front()));
}

}  // namespace
}  // namespace ink

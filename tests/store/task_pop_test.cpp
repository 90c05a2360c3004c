/*
 * Drives the task pop-up through its real UI, first as the game opens it, with no tasks, then with
 * rows handed straight to it so that the test sets each row's state. Both tests start from Open
 * and read the rows back as children of the list. A claim is checked against GameData's gem
 * balance, which the pop-up's own counter has to match.
 */
#include "store/tasks/task_pop_ctr.h"

#include <gtest/gtest.h>

#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "platform/host/device.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/tasks/task_item_ctr.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;

class TaskPopTest : public BattleUiTest {
 protected:
  TaskPopCtr& Open() {
    auto& pop = driver.Open("UI/TaskPop").Require<TaskPopCtr>();
    driver.Until("tomorrowBtn");
    return pop;
  }
  static std::vector<TaskItemCtr*> Rows(const TaskPopCtr& pop) {
    std::vector<TaskItemCtr*> rows;
    // Rows come in child order, which the checks by index take to be the order given to ShowRows.
    for (Node* child : pop.list->Children()) {
      rows.push_back(&child->Require<TaskItemCtr>());
    }
    return rows;
  }
};

TEST_F(TaskPopTest, OpensWithNoTasksAndTheTimeLeftToday) {
  TaskPopCtr& pop = Open();
  EXPECT_TRUE(Rows(pop).empty());
  EXPECT_TRUE(pop.emptyTip->IsActiveInHierarchy());
  const LocalTime now = Device::Instance().localTime();
  // Seconds to the last second of today, not to midnight: kDay - 1 as the day begins and 0 in its
  // final second.
  const auto left = static_cast<int>(now.Midnight().seconds + LocalTime::kDay - 1 - now.seconds);
  EXPECT_EQ(pop.refreshText->text,
            LocalizationControl::Instance().Format("notice_event1refresh", {GameTimer::FormatTime(left)}));

  driver.GetGame().GetPublisher().videoMode = VideoMode::Fail;
  driver.Tap("tomorrowBtn");
  driver.Frames(1);
  EXPECT_FALSE(Driver::FindAll("GlobalGameTip").empty());
  driver.Tap("TaskPop/backBtn");
  driver.Frames(1);
  EXPECT_TRUE(Driver::FindAll("TaskPop").empty());
}

TEST_F(TaskPopTest, RowsStackDownwardShowTheirProgressAndPayTheirGemsOnce) {
  TaskPopCtr& pop = Open();
  const auto task = [](int id, double count, bool received) {
    return TaskVO{.id = id, .currCount = count, .received = received};
  };
  const auto item = [](int id, int target, int gems) {
    return TaskItemVO{.id = id, .missionNum = target, .missionCons = "task_kill_enemies", .diamondAmount = gems};
  };
  pop.ShowRows({{task(1, 3, true), item(1, 3, 10)},
                {task(2, 150, false), item(2, 400, 15)},
                {task(3, 9, false), item(3, 4, 20)}});
  driver.Frames(1);
  const std::vector<TaskItemCtr*> rows = Rows(pop);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_FALSE(pop.emptyTip->IsActiveInHierarchy());
  const float step = rows[0]->GetRect().SizeDelta().y + pop.gap;
  // Each row lies half a step into its slot: with rows 100 high and a gap of 10 the step is 110,
  // giving -55, -165 and -275, and a list 3 * 110 + 5 = 335 high.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FLOAT_EQ(rows[i]->GetRect().AnchoredPosition().y, -(static_cast<float>(i) + 0.5F) * step);
  }
  EXPECT_FLOAT_EQ(pop.list->GetRect().SizeDelta().y, 3 * step + pop.gap / 2);

  // Claimed, under way and past its target.
  EXPECT_TRUE(rows[0]->receivedMark->IsActiveInHierarchy());
  EXPECT_FALSE(rows[0]->receiveBtn->IsActive());
  EXPECT_EQ(rows[1]->idText->text, "id:2");
  EXPECT_EQ(rows[1]->descText->text, "消灭400个敌人");
  EXPECT_EQ(rows[1]->progressText->text, "150 / 400");
  EXPECT_FLOAT_EQ(rows[1]->progressFill->fillAmount, 0.375F);
  EXPECT_FALSE(rows[1]->receiveBtn->interactable);
  // The count of 9 is shown capped at the target of 4, so the bar stops at full.
  EXPECT_EQ(rows[2]->progressText->text, "4 / 4");
  EXPECT_FLOAT_EQ(rows[2]->progressFill->fillAmount, 1);
  EXPECT_TRUE(rows[2]->receiveBtn->interactable);

  const int gems = GameData::Diam();
  // Both presses come with no frame between them, so the first must mark the claim at once; a
  // second payment would make the difference 40.
  rows[2]->receiveBtn->onClick.Emit();
  rows[2]->receiveBtn->onClick.Emit();
  EXPECT_EQ(GameData::Diam() - gems, 20);
  EXPECT_EQ(pop.diamondText->text, std::to_string(GameData::Diam()));
  EXPECT_TRUE(rows[2]->receivedMark->IsActiveInHierarchy());
}

}  // namespace
}  // namespace ink

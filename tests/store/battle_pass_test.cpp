/*
 * Drives daily task progress through the pass manager, then checks the experience, box progress,
 * refresh time and red dot in the saved pass data.
 */
#include <set>

#include "platform/host/device.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_manager.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class BattlePassTest : public EngineTest {
 protected:
  BattlePassManager& pass = BattlePassManager::Instance();
};

TEST_F(BattlePassTest, EachOfThreeDifferentTasksPaysOnceAndTheLastSetsTheRefresh) {
  Device::Instance().SimulateClock(*LocalTime::Parse("2026-03-31T10:00:00"));
  pass.SetTask();
  const std::set<int> today{BattlePassData::GetTaskID(0), BattlePassData::GetTaskID(1), BattlePassData::GetTaskID(2)};
  ASSERT_EQ(today.size(), 3U);

  // Today's tasks stop one short of their condition while the others get 99999, so the three
  // payments are still to come at the first check of the experience.
  for (const TaskConfig* task : TaskDataModel::Instance().allTasks) {
    pass.AddTaskProgress(task->id, today.contains(task->id) ? BattlePassData::GetTaskCondition(task->id) - 1 : 99999);
  }
  EXPECT_EQ(BattlePassData::Exp(), 100);

  for (const int id : today) {
    EXPECT_EQ(BattlePassData::GetRefreshTaskTime(), "");
    pass.AddTaskProgress(id, 1);
    // The repeat on a finished task must add nothing: the three together bring 150, from 100 to
    // 250.
    pass.AddTaskProgress(id, std::numeric_limits<int>::max());
  }
  EXPECT_EQ(BattlePassData::Exp(), 250);
  EXPECT_EQ(BattlePassData::GetTaskBoxProgress(), 3);
  EXPECT_EQ(BattlePassData::GetRefreshTaskTime(), "2026-04-01T10:00:00");

  pass.SetTask();
  EXPECT_EQ(pass.GetFinishTasks(), 0);
}

TEST_F(BattlePassTest, TheRedDotShowsWhatCanBeClaimedNow) {
  EXPECT_TRUE(pass.ShowRed());
  BattlePassData::SetNormalItemGot(0);
  BattlePassData::SetVideoItemGot(0);
  EXPECT_FALSE(pass.ShowRed());

  // Four steps are added but the box progress stops at 3.
  for (int i = 0; i < 4; ++i) BattlePassData::AddTaskBoxProgress();
  EXPECT_EQ(BattlePassData::GetTaskBoxProgress(), 3);
  EXPECT_TRUE(pass.ShowRed());
}

}  // namespace
}  // namespace ink

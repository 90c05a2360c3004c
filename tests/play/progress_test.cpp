/*
 * Boots the game on a prepared save and checks what start-up fills in, then drives the battle pass
 * and checks the analytics events it sends.
 */
#include "core/game_timer.h"
#include "data/save/game_data.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_manager.h"
#include "support/play_test.h"

namespace ink {
namespace {

TEST(Progress, StartUpGrantsTheStarterCardsAndStartsOnlyAnUnsetIdleClock) {
  Driver driver({});
  // Only the gem clock is set, so one boot shows both cases: 5 survives, and the unset coin clock
  // becomes the present time.
  GameData::SetLastIdleDiamTime(5);
  FinishLessons();
  driver.Boot();
  EXPECT_EQ(GameData::GetBattleCard(0), 1001);
  EXPECT_NEAR(GameData::LastIdleCoinTime(), GameTimer::From1970Timestamp(), 5);
  EXPECT_EQ(GameData::LastIdleDiamTime(), 5);
}

TEST_F(PlayTest, ThePassReportsFinishedTasksAndNewLevelsAndOffersItsVideoRewards) {
  BattlePassManager& pass = BattlePassManager::Instance();
  BattlePassData::SetNormalItemGot(0);
  EXPECT_TRUE(pass.ShowRed());

  pass.SetTask();
  // Drops the events sent so far, since the names below must match exactly.
  driver.TakeEvents();
  for (const int slot : {0, 1}) pass.AddTaskProgress(BattlePassData::GetTaskID(slot), 99999);
  std::vector<std::string> names;
  for (const auto& event : driver.TakeEvents()) names.push_back(event.name);
  EXPECT_EQ(names, (std::vector<std::string>{"self_task", "self_Bp", "self_task"}));
}

}  // namespace
}  // namespace ink

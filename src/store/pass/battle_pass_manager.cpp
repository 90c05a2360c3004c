/*
 * Carries the daily tasks through their cycle on top of BattlePassData and holds no state of its
 * own: SetTask draws and resets, AddTaskProgress counts and pays, and the third finish sets the
 * time from which new tasks may be drawn. SetTask only notes its values, so its caller asks for
 * the save.
 */
#include "store/pass/battle_pass_manager.h"

#include "core/math/math_util.h"
#include "data/save/game_data_manager.h"
#include "platform/base/failure.h"
#include "platform/host/device.h"
#include "sdk/zo_manager.h"
#include "store/pass/battle_pass_data.h"

namespace ink {

void BattlePassManager::SetTask() {
  const TaskDataModel& model = TaskDataModel::Instance();
  if (model.allTasks.size() < BattlePassData::kTaskSlots) Fail("{}.json: too few tasks for a day", model.Path());

  const std::vector<const TaskConfig*> shuffled = MathUtil::RandomSort(model.allTasks);
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) BattlePassData::SetTaskID(slot, shuffled[slot]->id);
  for (const TaskConfig* task : model.allTasks) {
    // The draw leaves out its upper bound, hence the added 1: counts of 2 and 4 give a target of
    // 2, 3 or 4.
    BattlePassData::SetTaskCondition(task->id, Random::Shared().Int(task->minCount, SaturatedSum(task->maxCount, 1)));
    BattlePassData::SetTaskProgress(task->id, 0);
    BattlePassData::SetTaskFinish(task->id, 0);
  }
}

void BattlePassManager::AddTaskProgress(int id, int val) {
  constexpr int kTaskExp = 50;
  const int progress = SaturatedSum(BattlePassData::GetTaskProgress(id), val);
  BattlePassData::SetTaskProgress(id, progress);
  // Progress is stored for tasks outside today's three too, but only a drawn, unfinished one pays,
  // so going on past the target earns nothing more.
  if (!ContainID(id) || BattlePassData::GetTaskFinish(id) == 1 || progress < BattlePassData::GetTaskCondition(id))
    return;

  BattlePassData::AddExp(kTaskExp);
  BattlePassData::SetTaskFinish(id, 1);
  BattlePassData::AddTaskBoxProgress();
  if (ZOManager* sdk = ZOManager::Find()) sdk->TrackTask("finishTask", "1");
  if (GetFinishTasks() >= BattlePassData::kTaskSlots) {
    // The wait is one day from the third finish, not until midnight.
    BattlePassData::SetRefreshTaskTime((Device::Instance().localTime() + LocalTime::kDay).ToString());
  }
}

bool BattlePassManager::ContainID(int id) const {
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
    if (BattlePassData::GetTaskID(slot) == id) return true;
  }
  return false;
}

int BattlePassManager::GetFinishTasks() const {
  int finished = 0;
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
    if (BattlePassData::GetTaskFinish(BattlePassData::GetTaskID(slot)) == 1) ++finished;
  }
  return finished;
}

void BattlePassManager::NewDayCheck() { GameDataManager::ResetIfNewDay(); }

bool BattlePassManager::ShowRed() const {
  if (BattlePassData::GetTaskBoxProgress() >= BattlePassData::kFullTaskBox) return true;
  // Level 3 looks at rows 0, 1 and 2.
  for (int row = 0; row < BattlePassData::Level(); ++row) {
    if (!BattlePassData::IfNormalItemGot(row)) return true;
    if (!BattlePassData::IfVideoItemGot(row) && ZOManager::Instance().IsADReady("coin_mfzs")) return true;
  }
  return false;
}

}  // namespace ink

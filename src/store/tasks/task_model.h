#pragma once

#include <string>
#include <vector>

#include "platform/base/per_run.h"

namespace ink {

enum class TaskType {
  FinishAllTask = 1,
  FinishLevels,
  ObtainCards,
  WatchAds,
  UseNuke,
  UseDome,
  KillEnemies,
  GetFreeInStore,
  BuyCardInStore,
  LuckSpin,
  PlayedBonusLevel
};

/// A task of the older daily list, as it is set.
struct TaskItemVO {
  int id = 0;
  TaskType missionType{};
  int missionNum = 0;       ///< the target
  std::string missionCons;  ///< text key; its X is the target
  int diamondAmount = 0;
};

/// The player's progress on such a task.
struct TaskVO {
  int id = 0;
  double currCount = 0;
  bool received = false;
  int receiveTime = 0;
  int Weight = 0;

  const TaskItemVO* Item() const;
  bool Completed() const { return Item() != nullptr && currCount >= Item()->missionNum; }
};

/// The one place where a daily-task list could listen to the game's events. The battle pass has taken over the
/// daily tasks, so it keeps no state and has no tasks.
class TaskModel {
 public:
  struct TodayTaskListVO {
    std::string time;
    std::vector<TaskVO> tasks;
  };

  static TaskModel& GetInstance() { return PerRun<TaskModel>(); }

  void AddTaskCount(TaskType /*type*/, int /*count*/, bool /*addOrUpdate*/) {}
  TodayTaskListVO* GetTodayTasks() { return nullptr; }
  const TaskItemVO* GetTaskItemVOById(int /*id*/) const { return nullptr; }
  bool IsTodayCompleted() const { return true; }
  bool HaveNoReceived() const { return false; }
  void CheckError() {}
  void UpdateFirstTask() {}
  void SaveReceiveTask(const TaskVO& /*vo*/) {}
  void SaveTodayTasks() {}
  void _NextDay() {}
};

inline const TaskItemVO* TaskVO::Item() const { return TaskModel::GetInstance().GetTaskItemVOById(id); }

}  // namespace ink

#pragma once

#include "core/singleton.h"
#include "store/pass/battle_pass_models.h"

namespace ink {

/// Draws the daily tasks and turns their progress into pass experience.
class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  /// Draws three different tasks, and starts every kind of task afresh.
  void SetTask();
  /// The one entry for progress on a TaskID, whether or not it is among today's tasks.
  void AddTaskProgress(int id, int val);
  bool ContainID(int id) const;
  int GetFinishTasks() const;

  void NewDayCheck();
  /// Whether there is something to claim. Rewards for a video count only while one is ready.
  bool ShowRed() const;
};

}  // namespace ink

#pragma once

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

enum class BpGiftType {
  gold = 1,
  diamond,
  greenBox,
  purpleBox,
  nuclear,
  B_Tank,
  P_Plane,
  P_Bomb,
  O_Engineer,
  O_Shooter
};

/// The kinds of daily task.
struct TaskID {
  static constexpr int buyCard = 1;
  static constexpr int killSolider = 2;
  static constexpr int passLevel = 3;
  static constexpr int useCoin = 4;
  static constexpr int watchVideo = 5;
};

/// The two rewards of a pass level: a free one, and one for a video.
struct BattlePassConfig {
  int level = 0;
  BpGiftType norType{};
  int norCount = 0;
  BpGiftType epicType{};
  int epicCount = 0;

  INK_COLUMNS(level, norType, norCount, epicType, epicCount)
};

/// A kind of daily task.
struct TaskConfig {
  int id = 0;        ///< a TaskID
  std::string desc;  ///< text key; an X in the text stands for the target
  std::string log;
  int minCount = 0;
  int maxCount = 0;  ///< included

  INK_COLUMNS(id, desc, log, minCount, maxCount)
};

/// The rows of the pass.
class BattlePassDataModel : public Singleton<BattlePassDataModel>, public Table<BattlePassConfig> {
 public:
  BattlePassDataModel() : Table("Data/BattlePassItems"), allData(Sorted(All(), &BattlePassConfig::level)) {}

  /// Row 0 is pass level 1.
  const std::vector<const BattlePassConfig*> allData;
};

/// The tasks that a day's three are drawn from.
class TaskDataModel : public Singleton<TaskDataModel>, public Table<TaskConfig> {
 public:
  TaskDataModel() : Table("Data/Tasks"), allTasks(Sorted(All(), &TaskConfig::id)) {
    for (const TaskConfig* task : allTasks) tasksDic.emplace(task->id, task);
  }

  const std::vector<const TaskConfig*> allTasks;
  std::map<int, const TaskConfig*> tasksDic;
};

}  // namespace ink

#pragma once

#include <string>
#include <vector>

#include "core/widgets/ui_pop_anim.h"
#include "store/tasks/task_model.h"

namespace ink {

class Button;
class Text;
class TaskItemCtr;

/// The older daily-task list: each task with its gem reward and claim, the time left today, and a video for the next
/// day's tasks. No screen opens it, and its model has no tasks; it shows them once a model has some.
class TaskPopCtr : public PopupBase {
 public:
  /// Screens taller than this (height over width) move the pop-up's parts down, clear of the notch.
  static constexpr float kTallScreen = 2.1F;
  /// Screens shorter than this make room for the banner.
  static constexpr float kShortScreen = 1.8527777F;
  static constexpr const char* kRefreshPosition = "refresh_mission";
  static constexpr const char* kRowTemplate = "UI/TaskItem";

  struct Row {
    TaskVO vo;
    TaskItemVO item;
  };

  // Set by the template.
  Ref<Text> diamondText;
  Ref<Text> coinText;
  Ref<Node> diamondIcon;  ///< where claimed gems fly to
  Ref<Button> backBtn;
  Ref<Button> tomorrowBtn;
  Ref<Text> refreshText;
  Ref<Node> list;      ///< the rows' parent, as tall as they are
  Ref<Node> emptyTip;  ///< shown while there are no rows
  float gap = 20;      ///< canvas units between two rows

  /// Lays out one row for each task, from the top of the list down.
  void ShowRows(const std::vector<Row>& rows);
  void OnReceive(TaskItemCtr& row);
  void OnTomorrow();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void Rebuild();
  void ShowBalances();

  std::string today;
  std::string shownTime;
  bool rebuildAsked = false;
  std::vector<Ref<Node>> rowNodes;
};

}  // namespace ink

#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "store/tasks/task_model.h"

namespace ink {

class Button;
class Image;
class Text;
class TaskPopCtr;

/// One row of the older daily-task list: the task's words with its target, how far it is, its gems and their claim.
class TaskItemCtr : public Component {
 public:
  // Set by the template.
  Ref<Image> bg;
  Ref<Text> idText;
  Ref<Text> descText;
  Ref<Image> progressFill;
  Ref<Text> progressText;
  Ref<Button> receiveBtn;
  Ref<Text> diamondText;  ///< on the claim button
  Ref<Node> receivedMark;
  Ref<Node> receivedMask;
  Sprite firstBg;  ///< the first row's background, in place of the others'

  /// Fills the row from its task; `first` is the top row of the list.
  void Show(const TaskVO& vo, const TaskItemVO& item, bool first);
  const TaskVO& Vo() const { return vo; }
  const TaskItemVO& Item() const { return item; }
  void MarkReceived();

 private:
  TaskVO vo;
  TaskItemVO item;
  bool isFirst = false;
};

}  // namespace ink

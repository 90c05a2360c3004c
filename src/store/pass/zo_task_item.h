#pragma once

#include "platform/scene/component.h"

namespace ink {

class Image;
class Text;
struct TaskConfig;

/// One of the day's three tasks on the battle pass: what to do, with the target in its words, and how far it is.
class ZOTaskItem : public Component {
 public:
  // Set by the template.
  Ref<Text> desc;
  Ref<Image> fill;
  Ref<Text> progressTxt;

  void Show(const TaskConfig& task, int condition, int progress);
};

}  // namespace ink

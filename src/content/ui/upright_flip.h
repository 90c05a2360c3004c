#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ink::content {

/// Keeps the words and pictures of something that turns from reading upside down: each part turns half round about
/// its own middle while its node's up points down the screen, and back once it points up again.
class UprightFlip : public Component {
 public:
  // Set by the template.
  std::vector<Ref<Node>> parts;

  /// After the frame's turns, so that the parts are right when drawn.
  void OnAfterFrame() override;

 private:
  bool flipped = false;
};

}  // namespace ink::content

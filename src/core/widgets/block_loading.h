#pragma once

#include "platform/scene/node.h"

namespace ink {

/// The overlay that blocks the whole screen while a purchase or a restore is pending. There is one at most.
class BlockLoading {
 public:
  static void Show();
  static void Hide();

 private:
  Ref<Node> _instance;
};

}  // namespace ink

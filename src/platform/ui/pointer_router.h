#pragma once

#include "platform/scene/node.h"
#include "platform/ui/pointer_listener.h"

namespace ink {

/// Turns the pointer's state into presses, clicks and drags for the listeners under it.
class PointerRouter {
 public:
  /// The nearest node from `hit` upward that hears presses, or null.
  static Node* PressTargetOf(Node* hit);

  void Step();

 private:
  void Press();
  void Hold();
  void Release();
  void EndPress();

  PointerEvent event;
  Ref<Node> pressed;
  Ref<Node> dragTarget;
  bool dragging = false;
};

}  // namespace ink

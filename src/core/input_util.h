#pragma once

#include "platform/base/math.h"

namespace ink {

class Canvas;

/// Tells whether the pointer is on the interface, so that the battlefield can ignore it.
class InputUtil {
 public:
  static bool CheckMouseOnUI();
  /// True when any finger, or the mouse, is over a ray-cast target.
  static bool IsPointerOverObject();
  static bool IsPointerOverObject(const Canvas& canvas, Vec2 screenPosition);

 private:
  /// While set, the pointer counts as on the interface wherever it is. Nothing sets it in this game.
  bool isOnUI = false;
};

}  // namespace ink

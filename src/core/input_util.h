#pragma once

#include "platform/base/math.h"

namespace ink {

class Canvas;

/// Tells whether the pointer is on the interface, so that the battlefield can ignore it.
class InputUtil {
 public:
  /// While set, the pointer counts as on the interface wherever it is.
  static void SetIsOnUI(bool value);

  static bool CheckMouseOnUI();
  /// True when any finger, or the mouse, is over a ray-cast target.
  static bool IsPointerOverObject();
  static bool IsPointerOverObject(const Canvas& canvas, Vec2 screenPosition);

 private:
  bool isOnUI = false;
};

}  // namespace ink

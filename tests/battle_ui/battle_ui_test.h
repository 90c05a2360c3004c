#pragma once

#include <vector>

#include "battle_ui/main_canvas.h"
#include "platform/render/drawable.h"
#include "support/play_test.h"

namespace ink {

/// The real game on its home screen, over a bare battlefield with flat ground to draw on.
class BattleUiTest : public PlayTest {
 protected:
  BattleUiTest();

  /// Where the pointer must be to touch a point of the ground.
  static Vec2 ScreenOf(Vec3 ground);
  /// The same for the driver, which counts from the top left.
  static Vec2 DriverPoint(Vec3 ground);
  /// Each takes one frame.
  void Press(Vec3 ground);
  void Move(Vec3 ground);
  void Release();
  /// Holds the rifleman, with the fight running but no enemy coming.
  void HoldRifleman();
  static int TroopCount();
  bool Painted() const { return !ground.material.paint->IsClear(); }

  MainCanvas& canvas = *MainCanvas::Instance();
  Drawable& ground;
};

}  // namespace ink

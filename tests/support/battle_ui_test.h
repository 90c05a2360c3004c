#pragma once

#include <vector>

#include "battle_ui/main_canvas.h"
#include "platform/render/drawable.h"
#include "support/play_test.h"

namespace ink {

/// The real game on its home screen, over the battlefield that it has laid for the next level.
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
  /// Holds the rifleman, with a fight of the first level running.
  void HoldRifleman();
  static int TroopCount();
  bool Painted() const { return !ground.material.paint->IsClear(); }
  /// Whether the paint covers a point of the ground, as the ground's material shows it.
  bool PaintedAt(Vec3 point) const;

  MainCanvas& canvas = *MainCanvas::Instance();
  Drawable& ground;
};

}  // namespace ink

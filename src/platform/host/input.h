#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace ink {

/// What the player's hands do in this frame. Positions are pixels from the screen's lower left corner.
///
/// The pointer is the mouse or the first finger down. Hosts post events at any time; a frame takes at most one press
/// or release from the queue, so even the quickest tap is seen as a press and then a release.
class Input {
 public:
  struct Touch {
    int finger = 0;
    Vec2 position;
  };
  static constexpr int kMouse = -1;

  /// The pointer went down in this frame.
  static bool Pressed();
  /// True from the frame of the press up to, but not including, the frame of the release.
  static bool Held();
  static bool Released();
  static Vec2 Pointer();
  /// The fingers that are down, in the order in which they came; the mouse is none of them.
  static std::span<const Touch> Touches();
  /// Notches of the mouse wheel, up being positive.
  static float Wheel();
  static bool BackReleased();
  /// UTF-8 text typed in this frame; '\b' stands for backspace and '\n' for enter.
  static const std::string& Typed();

  /// With multi-touch off, further fingers are ignored while one is down.
  static void SetMultiTouch(bool enabled);
  static bool MultiTouch();

  static void PostPress(Vec2 position, int finger = kMouse);
  static void PostMove(Vec2 position, int finger = kMouse);
  static void PostRelease(Vec2 position, int finger = kMouse);
  static void PostWheel(float notches);
  static void PostBack();
  static void PostText(std::string_view text);

  /// Takes this frame's events from the queue.
  static void BeginFrame();
};

}  // namespace ink

#pragma once

#include "platform/base/math.h"
#include "platform/base/per_run.h"

namespace ink {

/// The upright picture that the game draws, and the settings of how it is drawn. In a window that is too wide, the
/// host centres it.
struct Screen {
  /// The size, in pixels, for which the game is laid out: a phone held upright.
  static constexpr IVec2 kDesignSize{750, 1334};

  static Screen& Instance() { return PerRun<Screen>(); }

  IVec2 size = kDesignSize;  ///< pixels
  int targetFrameRate = 60;
  int qualityLevel = 2;
  bool antiAliasing = true;

  /// Height over width.
  float Tallness() const { return static_cast<float>(size.y) / static_cast<float>(size.x); }
};

}  // namespace ink

#pragma once

#include "platform/base/math.h"

namespace ink {

/// Tells when the player has seen something.
struct VisionTools {
  /// Whether the point is well inside the main camera's view. For something that appeared more than 10 s ago
  /// (`bronTime`), just outside it is enough, so that nothing can lurk at the edge for good.
  static bool IsVision(Vec3 position, float bronTime);
};

}  // namespace ink

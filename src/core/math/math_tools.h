#pragma once

#include <vector>

#include "platform/base/math.h"

namespace ink {

/// Points on circles, and distances to segments.
struct MathTools {
  /// A random point on the level circle around `point`.
  static Vec3 CalculationRadianPoint(Vec3 point, float r);
  /// `index` points on the circle around `point`, a whole number of degrees apart.
  static std::vector<Vec2> CalculationRadian(int index, Vec2 point, float r);
  /// The distance from `position` to the segment between the two points.
  static float pointToLine(Vec3 point1, Vec3 point2, Vec3 position);
};

}  // namespace ink

/*
 * Finds points on circles and measures from a point to a segment, keeping no state of its own.
 */
#include "core/math/math_tools.h"

#include "platform/base/random.h"

namespace ink {

Vec3 MathTools::CalculationRadianPoint(Vec3 point, float r) {
  const float angle = Radians(static_cast<float>(Random::Shared().Int(-360, 360)) / 2);
  return point + Vec3(std::cos(angle), 0, std::sin(angle)) * r;
}

std::vector<Vec2> MathTools::CalculationRadian(int index, Vec2 point, float r) {
  std::vector<Vec2> points;
  for (int i = 1; i <= index; ++i) {
    // The step is cut to whole degrees: 7 points stand 51 apart and end at 357. An `index` of 0
    // never gets here, so it divides nothing.
    const int degrees = i * (360 / index);
    const float angle = Radians(static_cast<float>(degrees));
    points.push_back(point + Vec2(std::cos(angle), std::sin(angle)) * r);
  }
  return points;
}

float MathTools::pointToLine(Vec3 point1, Vec3 point2, Vec3 position) {
  const Vec3 segment = point2 - point1;
  const float squaredLength = SquaredLength(segment);
  // Clamping makes a position beyond an end measure to that end. A segment of almost no length
  // counts as its first point, which avoids dividing by zero.
  const float share = squaredLength > Square(1e-6F) ? Clamp01(glm::dot(position - point1, segment) / squaredLength) : 0;
  return glm::distance(position, point1 + segment * share);
}

}  // namespace ink

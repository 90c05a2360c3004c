#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ink {

/// A path of points that can be smoothed, with tests on polygons and segments in the x-y plane.
class PathCollect : public Component {
 public:
  using Points = std::vector<Vec3>;

  /// By the even-odd rule.
  static bool IsInPolygon(Vec3 point, const Points& polygon);
  /// Where two segments cross, or zero when they do not.
  static Vec3 FindIntersection(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd);
  /// Whether (x, y) lies in the segment's bounding box, edges included.
  static bool IsInsideLine(Vec3 start, Vec3 end, float x, float y);

  /// A centripetal Catmull-Rom spline through the points; fewer than 100 are left as they are.
  static Points CalBesizer(const Points& points);
  /// Appends the spline from p1 up to, but without, p2.
  static void CatmulRom(Points& spline, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int amountOfPoints);
  /// The knot that follows `t`.
  static float GetT(float t, Vec3 p0, Vec3 p1) { return t + std::sqrt(glm::distance(p0, p1)); }

  // Set by the template.
  Points m_Path;
  bool isClosed = false;
  bool isLocalPosition = true;
  bool isBesizer = false;  ///< smooths a local path

  Points WorldPath() const;
};

}  // namespace ink

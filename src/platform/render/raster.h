#pragma once

#include <array>

#include "platform/base/math.h"

namespace ink {

/// Twice the area of a triangle; positive when its corners run anticlockwise with y up.
inline float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Calls `plot(x, y, weights)` for each pixel of a picture whose middle lies in the triangle, with the corners' shares.
template <class Plot>
void FillTriangle(const std::array<Vec2, 3>& corners, IVec2 size, Plot plot) {
  const auto [a, b, c] = corners;
  const float area = SignedArea(a, b, c);
  if (!(std::abs(area) > 1e-6F)) return;
  const IVec2 min = glm::clamp(glm::min(a, glm::min(b, c)), Vec2(0), Vec2(size));
  const IVec2 end = glm::clamp(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(0), Vec2(size));
  constexpr float kSeam = -1e-5F;  // neighbours overlap rather than leave a crack
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5F;
      const Vec3 weights = Vec3(SignedArea(point, b, c), SignedArea(a, point, c), SignedArea(a, b, point)) / area;
      if (weights.x >= kSeam && weights.y >= kSeam && weights.z >= kSeam) plot(x, y, weights);
    }
  }
}

}  // namespace ink

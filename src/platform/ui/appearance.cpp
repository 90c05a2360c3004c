/*
 * Maps areas and points between a node's plane and the screen; ToLocal solves for the point that
 * ToScreen would send there.
 */
#include "platform/ui/appearance.h"

namespace ink {

Area Projection::ToScreen(const Area& local) const {
  const Vec2 center = ToScreen(local.Center());
  const Vec2 half = glm::abs(local.Size()) * 0.5F;
  // Absolute axes cover all four corners: axes (0, 1) and (-1, 0) turn a half size of (3, 1) into
  // (1, 3).
  const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
  return {center - reach, center + reach};
}

std::optional<Vec2> Projection::ToLocal(Vec2 screenPoint) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-6F) return std::nullopt;
  const Vec2 offset = screenPoint - origin;
  return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, xAxis.x * offset.y - xAxis.y * offset.x) / determinant;
}

}  // namespace ink

#include "platform/ui/gradient.h"

#include <algorithm>

#include "platform/ui/ui_mesh.h"

namespace ink {
namespace {

/// Each blend is cut into so many bands: corners blend premultiplied colours, which a drawing's gradient does not, and
/// this keeps the two within a level of each other.
constexpr int kBandsPerBlend = 8;

}  // namespace

void Gradient::FillMesh(UiMesh& mesh) const {
  const Area area = GetRect().LocalArea();
  if (stops.empty() || area.Size().x <= 0 || area.Size().y <= 0) return;
  mesh.SetTexture(nullptr);
  // The y of a share of the height down from the top.
  const auto down = [&](float share) { return area.max.y - area.Size().y * std::clamp(share, 0.F, 1.F); };
  const auto band = [&](float from, float to, Color upper, Color lower) {
    mesh.AddShade({{area.min.x, down(to)}, {area.max.x, down(from)}}, upper * color, lower * color);
  };
  band(0, stops.front().offset, stops.front().color, stops.front().color);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const Stop& from = stops[i - 1];
    const Stop& to = stops[i];
    for (int step = 0; step < kBandsPerBlend; ++step) {
      const auto at = [&](int edge) { return static_cast<float>(edge) / kBandsPerBlend; };
      band(from.offset + (to.offset - from.offset) * at(step), from.offset + (to.offset - from.offset) * at(step + 1),
           Lerp(from.color, to.color, at(step)), Lerp(from.color, to.color, at(step + 1)));
    }
  }
  band(stops.back().offset, 1, stops.back().color, stops.back().color);
}

}  // namespace ink

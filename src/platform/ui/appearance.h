#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace ink {

/// Where a node's plane lies on the screen. Depth is dropped, so a node turned about y just looks narrower.
struct Projection {
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  /// The smallest upright area that holds the local one.
  Area ToScreen(const Area& local) const;
  /// Nothing when the plane is seen edge-on or is scaled to nothing.
  std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
};

/// What a node hands down to all that is drawn on it and below it.
struct Appearance {
  Color tint = kWhite;
  std::optional<Area> clip;  ///< pixels
  bool takesRays = true;
  /// Pixels are drawn at `zoom * point + shift`. Hit tests ignore both.
  float zoom = 1;
  Vec2 shift;
};

/// A component that changes the appearance of its node and of everything below it.
class AppearanceModifier {
 public:
  virtual ~AppearanceModifier() = default;
  virtual void Modify(Appearance& appearance) const = 0;
};

}  // namespace ink

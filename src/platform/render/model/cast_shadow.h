#pragma once

#include <span>
#include <vector>

#include "platform/render/world_list.h"

namespace ink {

/// Where the shadow of a point falls: just above height 0, clear of the ground's own patches.
Vec3 OnGround(Vec3 point, const Lighting& lighting);

/// The outlines that a model at rest throws on the ground, worked out again only when it or the sun has moved.
class CastShadow {
 public:
  std::span<const WorldVertex> Triangles(const Model& model, const Mat4& placement, const Lighting& lighting);

 private:
  Mat4 castPlacement{0};
  Vec3 castToSun;
  Color castColor;
  std::vector<WorldVertex> triangles;
};

}  // namespace ink

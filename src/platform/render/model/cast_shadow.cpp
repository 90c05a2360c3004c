/*
 * Throws the corners of a model's caster shapes along the sunlight onto a plane just above the
 * ground, wraps each shape's corners in a convex outline and cuts that into a fan of triangles.
 * The flat points hold the world's z in their y. The triangles are kept until the placement, the
 * sun or the shadow's colour changes.
 */
#include "platform/render/model/cast_shadow.h"

#include "platform/render/raster.h"

namespace ink {
namespace {

constexpr float kShadowHeight = 0.15F;

/// Andrew's monotone chain. Corners that hardly stand out are dropped, to save triangles.
std::vector<Vec2> ConvexOutline(std::vector<Vec2> points) {
  constexpr float kLeastBulge = 0.02F;
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  std::vector<Vec2> outline;
  // The second pass runs back along the other side of the hull; `start` keeps it from popping
  // corners of the first.
  for (int half = 0; half < 2; ++half) {
    const std::size_t start = outline.size();
    for (const Vec2& point : points) {
      while (outline.size() >= start + 2 && SignedArea(outline.end()[-2], outline.back(), point) <= kLeastBulge) {
        outline.pop_back();
      }
      outline.push_back(point);
    }
    // The last point of a pass is also the first of the other one.
    outline.pop_back();
    std::ranges::reverse(points);
  }
  return outline;
}

}  // namespace

Vec3 OnGround(Vec3 point, const Lighting& lighting) {
  constexpr float kLowestSun = 0.1F;
  // The floor on the sun's height bounds the shadow's length. With toSun (0.6, 0.8, 0) a point at
  // height 4 moves by 0.6 * 4 / 0.8 = 3.
  const Vec3 fallen = point - lighting.toSun * (std::max(point.y, 0.F) / std::max(lighting.toSun.y, kLowestSun));
  return {fallen.x, kShadowHeight, fallen.z};
}

std::span<const WorldVertex> CastShadow::Triangles(const Model& model, const Mat4& placement,
                                                   const Lighting& lighting) {
  // The model is not compared, so a CastShadow must stay with one model. The span holds until the
  // next rebuild.
  if (placement == castPlacement && lighting.toSun == castToSun && lighting.shadow == castColor) return triangles;
  castPlacement = placement;
  castToSun = lighting.toSun;
  castColor = lighting.shadow;
  triangles.clear();
  const std::uint32_t color = BlendColor(lighting.shadow);
  for (const std::vector<Vec3>& caster : model.shadowCasters) {
    std::vector<Vec2> points;
    for (const Vec3& corner : caster) {
      const Vec3 fallen = OnGround(placement * Vec4(corner, 1), lighting);
      points.emplace_back(fallen.x, fallen.z);
    }
    const std::vector<Vec2> outline = ConvexOutline(std::move(points));
    for (std::size_t i = 2; i < outline.size(); ++i) {
      for (const Vec2& point : {outline[0], outline[i - 1], outline[i]}) {
        triangles.push_back({.position = {point.x, kShadowHeight, point.y}, .color = color});
      }
    }
  }
  return triangles;
}

}  // namespace ink

/*
 * Turns a line's points into quads that face the camera, textured from a round picture. A plain
 * line is one ribbon; a glowing one is a wide halo with a thin white core added after it.
 */
#include "platform/render/line.h"

#include "platform/render/world_list.h"

namespace ink {
namespace {

/// Stretches the middle column of a round picture along the points.
void AddRibbon(WorldList& list, std::span<const Vec3> points, float width, const Sprite::Region& picture,
               std::uint32_t color) {
  const Vec2 top(picture.uv.Center().x, picture.uv.min.y);
  const Vec2 bottom(top.x, picture.uv.max.y);
  const auto sideAt = [&](std::size_t i) {
    // Runs from the point before to the point after, so the side at a bend is shared by both quads
    // and leaves no gap. The first and last points use their only segment.
    const Vec3 run = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    return Direction(glm::cross(run, list.forward)) * (width / 2);
  };
  Vec3 before = sideAt(0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 side = sideAt(i);
    list.AddQuad(WorldList::Level::Air, picture.texture,
                 {{{points[i - 1] + before, top, color},
                   {points[i] + side, top, color},
                   {points[i] - side, bottom, color},
                   {points[i - 1] - before, bottom, color}}});
    before = side;
  }
}

}  // namespace

void Line::Draw(WorldList& list) {
  const Color tint = material.tint;
  // A single point has no direction to widen across.
  if (points.size() < 2 || tint.a <= 0) return;
  if (!glows) {
    AddRibbon(list, points, width, list.Disc(), BlendColor(tint));
    return;
  }
  // A halo that only added light would wash out over sand and snow.
  constexpr float kHaloGlow = 0.35F;
  // A width of 10 gives a halo of 22 and a core of 4.
  AddRibbon(list, points, width * 2.2F, list.Glow(), BlendColor(tint, kHaloGlow));
  AddRibbon(list, points, width * 0.4F, list.Disc(), BlendColor(kWhite.WithAlpha(tint.a), kHaloGlow));
}

}  // namespace ink

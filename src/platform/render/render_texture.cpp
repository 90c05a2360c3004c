/*
 * Paints triangles into a mask texture by writing single white texels, and tracks the rectangle
 * that holds them so that Clear rewrites no more than that.
 */
#include "platform/render/render_texture.h"

#include "platform/base/color.h"
#include "platform/render/raster.h"

namespace ink {

void RenderTexture::Clear() {
  if (IsClear()) return;
  texture.Write(paintedMin, Pixels::Blank(paintedEnd - paintedMin));
  // A minimum at the full size and an end at 0 mean clear, and let the next texel set both.
  paintedMin = Size();
  paintedEnd = {};
}

void RenderTexture::DrawStrip(std::span<const Vec2> points) {
  const Pixels white{{1, 1}, {kWhite.Packed()}};
  for (std::size_t i = 2; i < points.size(); ++i) {
    FillTriangle({points[i - 2], points[i - 1], points[i]}, Size(), [&](int x, int y, Vec3) {
      const IVec2 texel(x, y);
      // A painted texel is already within the bounds.
      if (IsPainted(texel)) return;
      texture.Write(texel, white);
      paintedMin = glm::min(paintedMin, texel);
      paintedEnd = glm::max(paintedEnd, texel + 1);
    });
  }
}

void RenderTexture::DrawQuad(const std::array<Vec2, 4>& corners) {
  // A strip needs the last two corners swapped: 0, 1, 3 and 1, 3, 2 together cover the quad.
  DrawStrip(std::array{corners[0], corners[1], corners[3], corners[2]});
}

}  // namespace ink

#include "platform/render/texture.h"

#include "platform/base/failure.h"

namespace ink {

Texture::Texture(IVec2 size) : contents(std::make_shared<Contents>(Contents{.size = size})) {}

void Texture::Write(IVec2 corner, const Pixels& pixels) {
  Contents& own = *contents;
  const IVec2 end = corner + pixels.size;
  if (corner.x < 0 || corner.y < 0 || end.x > own.size.x || end.y > own.size.y) {
    Fail("a picture of {}x{} does not fit at {},{} of its texture", pixels.size.x, pixels.size.y, corner.x, corner.y);
  }
  if (pixels.data.empty()) return;
  if (own.pixels.data.empty()) own.pixels = Pixels::Blank(own.size);
  auto row = pixels.data.begin();
  for (int y = corner.y; y < end.y; ++y, row += pixels.size.x) {
    std::copy_n(row, pixels.size.x, &own.pixels.At(corner.x, y));
  }
  own.staleBegin = own.staleBegin == own.staleEnd ? corner.y : std::min(own.staleBegin, corner.y);
  own.staleEnd = std::max(own.staleEnd, end.y);
}

std::uint32_t Texture::Read(IVec2 point) const {
  const Pixels& pixels = contents->pixels;
  const bool inside = point.x >= 0 && point.y >= 0 && point.x < pixels.size.x && point.y < pixels.size.y;
  return inside ? pixels.At(point.x, point.y) : 0;
}

}  // namespace ink

/*
 * Holds the memory side of a texture in one of two ways: a full copy of the pixels with the range
 * of rows still to be sent, or one opacity bit to a texel with a queue of written pictures. A
 * write that has pixels drops the remembered answers of Opaque and notes what is to be sent.
 * Copies of a Texture share one Contents, so a write through one shows in the others.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <utility>

#include "platform/base/failure.h"

namespace ink {
namespace {

constexpr std::uint32_t kOpaque = 0xffU << 24;
constexpr int kBitsPerWord = 64;

// The leading size_t widens the product before it can overflow an int. In a texture 100 wide,
// texel (5, 2) is bit 205, which is bit 13 of word 3.
std::size_t BitOf(IVec2 size, int x, int y) { return std::size_t{1} * y * size.x + x; }

}  // namespace

Texture::Texture(IVec2 size, Keep keep) : contents(std::make_shared<Contents>(Contents{.size = size, .keep = keep})) {
  // Rounded up to whole words, so 100x3 texels take 5. They start at zero, as unwritten texels are
  // not opaque.
  if (keep == Keep::Opacity) contents->opaque.resize((BitOf(size, 0, size.y) + kBitsPerWord - 1) / kBitsPerWord);
}

void Texture::CheckFits(IVec2 corner, IVec2 size) const {
  const IVec2 end = corner + size;
  if (corner.x < 0 || corner.y < 0 || end.x > contents->size.x || end.y > contents->size.y) {
    Fail("a picture of {}x{} does not fit at {},{} of its texture", size.x, size.y, corner.x, corner.y);
  }
}

void Texture::Write(IVec2 corner, const Pixels& pixels) {
  if (contents->keep == Keep::Opacity) {
    Write(corner, Pixels(pixels));
    return;
  }
  CheckFits(corner, pixels.size);
  // Without this, a picture of no width would still mark its rows as stale.
  if (pixels.data.empty()) return;
  Contents& own = *contents;
  own.opaqueKnown.clear();
  const IVec2 end = corner + pixels.size;
  if (own.pixels.data.empty()) own.pixels = Pixels::Blank(own.size);
  auto row = pixels.data.begin();
  for (int y = corner.y; y < end.y; ++y, row += pixels.size.x) {
    std::copy_n(row, pixels.size.x, &own.pixels.At(corner.x, y));
  }
  // Equal ends mean that no row is stale, so the old begin must stay out of the minimum: after 0
  // and 0, a write to rows 40 to 50 gives 40 to 50, not 0 to 50.
  own.staleBegin = own.staleBegin == own.staleEnd ? corner.y : std::min(own.staleBegin, corner.y);
  own.staleEnd = std::max(own.staleEnd, end.y);
}

void Texture::Write(IVec2 corner, Pixels&& pixels) {
  if (contents->keep == Keep::Pixels) {
    Write(corner, std::as_const(pixels));
    return;
  }
  CheckFits(corner, pixels.size);
  if (pixels.data.empty()) return;
  contents->opaqueKnown.clear();
  // Must come before the pixels are moved into the queue.
  NoteOpacity(corner, pixels);
  contents->waiting.push_back({corner, std::move(pixels)});
}

void Texture::NoteOpacity(IVec2 corner, const Pixels& pixels) {
  std::vector<std::uint64_t>& bits = contents->opaque;
  for (int y = 0; y < pixels.size.y; ++y) {
    for (int x = 0; x < pixels.size.x; ++x) {
      const std::size_t bit = BitOf(contents->size, corner.x + x, corner.y + y);
      const std::uint64_t mask = std::uint64_t{1} << (bit % kBitsPerWord);
      if ((pixels.At(x, y) & kOpaque) == kOpaque) {
        bits[bit / kBitsPerWord] |= mask;
      } else {
        // Cleared as well as set, since a see-through picture may replace an opaque one.
        bits[bit / kBitsPerWord] &= ~mask;
      }
    }
  }
}

std::uint32_t Texture::Read(IVec2 point) const {
  const Contents& own = *contents;
  if (point.x < 0 || point.y < 0 || point.x >= own.size.x || point.y >= own.size.y) return 0;
  if (own.keep == Keep::Pixels) return own.pixels.data.empty() ? 0 : own.pixels.At(point.x, point.y);
  if (own.sent) Fail("the pixels of a texture of {}x{} are on the GPU only", own.size.x, own.size.y);
  // Newest first, since a later write covers an earlier one.
  for (auto written = own.waiting.rbegin(); written != own.waiting.rend(); ++written) {
    const IVec2 at = point - written->corner;
    if (at.x >= 0 && at.y >= 0 && at.x < written->pixels.size.x && at.y < written->pixels.size.y) {
      return written->pixels.At(at.x, at.y);
    }
  }
  return 0;
}

bool Texture::Opaque(IVec2 from, IVec2 to) const {
  Contents& own = *contents;
  if (from.x < 0 || from.y < 0 || to.x > own.size.x || to.y > own.size.y || to.x <= from.x || to.y <= from.y) {
    return false;
  }
  // The answer starts as true and is lowered in place by the first texel that is not opaque, which
  // also ends both loops.
  const auto [known, isNew] = own.opaqueKnown.try_emplace({from.x, from.y, to.x, to.y}, true);
  if (!isNew) return known->second;
  for (int y = from.y; y < to.y && known->second; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      bool opaque = false;
      if (own.keep == Keep::Pixels) {
        opaque = !own.pixels.data.empty() && (own.pixels.At(x, y) & kOpaque) == kOpaque;
      } else {
        const std::size_t bit = BitOf(own.size, x, y);
        opaque = (own.opaque[bit / kBitsPerWord] >> (bit % kBitsPerWord) & 1U) != 0;
      }
      if (!opaque) {
        known->second = false;
        break;
      }
    }
  }
  return known->second;
}

}  // namespace ink

#include "platform/render/screen_cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>

namespace ink {
namespace {

constexpr std::uint32_t kOpaque = 0xffU << 24;
/// So far, in pixels, an edge may stand inside the screen and still count as its edge: the layout's arithmetic leaves
/// such errors, and every sample of a pixel, even with four to a pixel, lies further in.
constexpr float kSlack = 1.F / 16;

/// An upright rectangle that two triangles in a row cover, in screen pixels and in texture coordinates.
struct Rectangle {
  Area area;
  Area uv;
};

/// The rectangle that two triangles make, if they make one: their six corners are the four corners of
/// one rectangle, and they share its diagonal. Every corner must be opaque.
std::optional<Rectangle> RectangleOf(std::span<const FlatVertex> vertices) {
  Area area{vertices[0].position, vertices[0].position};
  Area uv{vertices[0].uv, vertices[0].uv};
  for (const FlatVertex& vertex : vertices) {
    if ((vertex.color & kOpaque) != kOpaque) return std::nullopt;
    area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
    uv = {glm::min(uv.min, vertex.uv), glm::max(uv.max, vertex.uv)};
  }
  const auto corner = [&](const FlatVertex& vertex) -> int {
    const bool left = vertex.position.x == area.min.x;
    const bool bottom = vertex.position.y == area.min.y;
    if (!left && vertex.position.x != area.max.x) return -1;
    if (!bottom && vertex.position.y != area.max.y) return -1;
    return (left ? 0 : 1) | (bottom ? 0 : 2);
  };
  std::array<int, 2> seen{0, 0};  // the corners of each triangle, as bits
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const int at = corner(vertices[i]);
    if (at < 0) return std::nullopt;
    seen[i / 3] |= 1 << at;
  }
  const auto count = [](int bits) { return std::popcount(static_cast<unsigned>(bits)); };
  const int shared = seen[0] & seen[1];
  const bool diagonal = shared == 0b1001 || shared == 0b0110;
  if (count(seen[0]) != 3 || count(seen[1]) != 3 || !diagonal) return std::nullopt;
  return Rectangle{area, uv};
}

}  // namespace

bool ScreenCover::Hides(const DrawList& list, IVec2 screen) {
  const Vec2 size(screen);
  rows.clear();
  const std::span<const FlatVertex> vertices = list.Vertices();
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.style.stencil != Stencil::Ignore) continue;
    const auto end = static_cast<std::size_t>(batch.first + batch.count);
    for (auto i = static_cast<std::size_t>(batch.first); i + 6 <= end;) {
      std::optional<Rectangle> rectangle = RectangleOf(vertices.subspan(i, 6));
      if (!rectangle) {
        i += 3;
        continue;
      }
      i += 6;
      Area& area = rectangle->area;
      if (batch.style.clip) {
        area = {glm::max(area.min, batch.style.clip->min), glm::min(area.max, batch.style.clip->max)};
      }
      if (area.min.x > kSlack || area.max.x < size.x - kSlack || area.max.y <= area.min.y) continue;
      if (const Texture* texture = batch.style.texture) {
        const Vec2 pixels(texture->Size());
        const IVec2 from = glm::floor(rectangle->uv.min * pixels);
        const IVec2 to = glm::ceil(rectangle->uv.max * pixels);
        if (!texture->Opaque(from, to)) continue;
      }
      rows.emplace_back(area.min.y, area.max.y);
    }
  }
  std::ranges::sort(rows, {}, [](Vec2 span) { return span.x; });
  float covered = kSlack;
  for (const Vec2& span : rows) {
    if (span.x > covered) return false;
    covered = std::max(covered, span.y + kSlack);
    if (covered >= size.y) return true;
  }
  return false;
}

}  // namespace ink

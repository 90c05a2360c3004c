/*
 * Packs pictures into shared pages. Add puts a rim round the picture and either gives it a texture
 * of its own or writes it at the free end of a shelf, a row that fills from left to right. The
 * region it returns leaves the rim out.
 */
#include "platform/render/atlas.h"

namespace ink {
namespace {

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Pixels WithRim(const Pixels& picture) {
  Pixels rimmed = Pixels::Blank(picture.size + 2);
  for (int y = 0; y < rimmed.size.y; ++y) {
    for (int x = 0; x < rimmed.size.x; ++x) {
      // A picture 10 wide becomes 12 wide: columns 0 and 11 repeat its columns 0 and 9. The
      // picture needs at least one pixel each way for the clamp to have valid bounds.
      rimmed.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.size.x - 1), std::clamp(y - 1, 0, picture.size.y - 1));
    }
  }
  return rimmed;
}

}  // namespace

Sprite::Region Atlas::Add(const Pixels& picture) {
  Pixels rimmed = WithRim(picture);
  // A copy, as `rimmed` is moved away before the last use of its size.
  const IVec2 size = rimmed.size;
  if (size.x * size.y > kLargestShared) {
    const Texture& own = *alone.emplace_back(std::make_unique<Texture>(size, Texture::Keep::Opacity));
    alone.back()->Write({0, 0}, std::move(rimmed));
    return {&own, {Vec2(1) / Vec2(size), (Vec2(picture.size) + 1.F) / Vec2(size)}};
  }
  Shelf& shelf = ShelfFor(size);
  shelf.page->Write(shelf.next, std::move(rimmed));
  const Vec2 corner = shelf.next + 1;
  shelf.next.x += size.x;
  return {shelf.page, {corner / float{kPageSize}, (corner + Vec2(picture.size)) / float{kPageSize}}};
}

std::unique_ptr<Texture> Atlas::NewPage() {
  return std::make_unique<Texture>(IVec2(kPageSize), Texture::Keep::Opacity);
}

void Atlas::Reserve() {
  if (!reserved) reserved = NewPage();
}

std::vector<const Texture*> Atlas::Pages() const {
  std::vector<const Texture*> all;
  for (const std::unique_ptr<Texture>& page : pages) all.push_back(page.get());
  if (reserved) all.push_back(reserved.get());
  for (const std::unique_ptr<Texture>& texture : alone) all.push_back(texture.get());
  return all;
}

Atlas::Shelf& Atlas::ShelfFor(IVec2 size) {
  constexpr int kHeightStep = 16;
  const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : shelves) {
    // A shelf may be up to half as high again as needed: a height of 32 takes shelves of 32 and
    // 48, but not of 64.
    const bool suits = shelf.height >= height && shelf.height * 2 <= height * 3;
    if (suits && shelf.next.x + size.x <= kPageSize) return shelf;
  }
  // New shelves go on the last page only, while shelves on earlier pages still fill up.
  if (pages.empty() || usedHeight + height > kPageSize) {
    pages.push_back(reserved ? std::move(reserved) : NewPage());
    usedHeight = 0;
  }
  shelves.push_back({pages.back().get(), {0, usedHeight}, height});
  usedHeight += height;
  return shelves.back();
}

}  // namespace ink

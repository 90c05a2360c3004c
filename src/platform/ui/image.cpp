/*
 * Builds the mesh of a sprite in its node's rectangle. FillMesh settles the area, picks the scale
 * at which the sprite is rasterised, and then hands over to a sector, nine slices, tiles or a
 * single quad. The helpers work in shares of the picture with y up, and UvAt turns those into
 * texture coordinates, whose y runs down.
 */
#include "platform/ui/image.h"

#include "platform/ui/ui_mesh.h"

namespace ink {
namespace {

/// The texture coordinate at shares of a picture's width and height, y up.
Vec2 UvAt(const Area& uv, Vec2 share) { return uv.min + uv.Size() * Vec2(share.x, 1 - share.y); }

// The two y shares change places because UvAt flips them: the upper edge has the smaller texture
// y.
Area UvPart(const Area& uv, Vec2 from, Vec2 to) { return {UvAt(uv, {from.x, to.y}), UvAt(uv, {to.x, from.y})}; }

/// A border too large for the area shrinks, keeping its shape as far as the area's height allows.
void AddSlices(UiMesh& mesh, const Area& area, const Area& uv, const Sprite& sprite, float detailScale) {
  const Vec4 border = sprite.Border();
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);
  // How many times both borders fit into the area: borders of 20 and 20 in a height of 30 give
  // 0.75, so each shrinks to 15. The lower bound avoids a division by zero where there is no
  // border.
  const Vec2 room = area.Size() / glm::max(low + high, 1e-3F);
  const float even = std::min(detailScale, room.y);
  const Vec2 scale(std::min(even, room.x), even);
  const std::array<Vec2, 4> edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
  // Shares ignore the scale: the corners show the same parts of the picture at any size, and the
  // middle takes up the stretching.
  const std::array<Vec2, 4> shares{Vec2(0), low / sprite.NativeSize(), 1.F - high / sprite.NativeSize(), Vec2(1)};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      mesh.AddQuad({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                   UvPart(uv, {shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}));
    }
  }
}

void AddTiles(UiMesh& mesh, const Area& area, const Area& uv, Vec2 tile) {
  const IVec2 count = glm::ceil(area.Size() / tile);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 min = area.min + Vec2(x, y) * tile;
      // The last tile is cut, not squeezed: tiles of 40 in a width of 100 make three, the third 20
      // wide with half the picture.
      const Vec2 max = glm::min(min + tile, area.max);
      mesh.AddQuad({min, max}, UvPart(uv, Vec2(0), (max - min) / tile));
    }
  }
}

/// A fan from the centre, with a triangle for each eighth of the turn: those end on the corners.
void AddSector(UiMesh& mesh, const Area& area, const Area& uv, float amount, float sense) {
  const auto at = [&](Vec2 share) { return UiMesh::Corner{area.min + area.Size() * share, UvAt(uv, share)}; };
  const auto rim = [&](float turn) {
    const Vec2 ray(sense * std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the longer component pushes the ray from the circle out to the rectangle's edge:
    // an eighth of a turn gives (0.71, 0.71), then (1, 1), the corner.
    return at(0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    // An amount of 0.3 draws the eighths from 0, 0.125 and 0.25, the last of them ending at 0.3.
    if (from < amount) mesh.AddTriangle({at(Vec2(0.5F)), rim(from), rim(std::min(from + 1.F / 8, amount))});
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite.NativeSize());
}

void Image::FillMesh(UiMesh& mesh) const {
  Area area = GetRect().LocalArea();
  // Written so that an amount of 0 / 0 shows as empty.
  const float amount = fill == Fill::Whole ? 1 : (fillAmount > 0 ? std::min(fillAmount, 1.F) : 0);
  if (amount == 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

  const Vec2 native = sprite ? sprite.NativeSize() : area.Size();
  Vec2 stretch = area.Size() / native;
  if (fit == Fit::KeepAspect) {
    stretch = Vec2(std::min(stretch.x, stretch.y));
    area = {area.Center() - native * stretch * 0.5F, area.Center() + native * stretch * 0.5F};
  }
  const bool sliced = fit == Fit::Stretch && sprite.Border() != Vec4(0);
  // Slices and tiles are shown at detailScale whatever the area's size. Otherwise the larger
  // stretch counts, so that neither axis is rasterised too coarsely.
  const float scale = sliced || fit == Fit::Tile ? detailScale : std::max(stretch.x, stretch.y);
  const Sprite::Region region = sprite.Rasterised(scale * mesh.Sharpness());
  mesh.SetTexture(region.texture);
  mesh.SetColor(color, additive);

  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    AddSector(mesh, area, region.uv, amount, fill == Fill::Clockwise ? 1 : -1);
    return;
  }
  const Vec2 share = fill == Fill::FromBottom ? Vec2(1, amount) : Vec2(amount, 1);
  // Cut only after rasterising, so the scale does not change as a bar fills. At 0.25 from the
  // left, a width of 200 becomes 50: a plain quad shows the first quarter of the picture, while
  // slices are laid out anew in the 50.
  area.max = area.min + area.Size() * share;
  if (sliced) {
    AddSlices(mesh, area, region.uv, sprite, detailScale);
  } else if (fit == Fit::Tile) {
    AddTiles(mesh, area, region.uv, native * detailScale);
  } else {
    mesh.AddQuad(area, UvPart(region.uv, Vec2(0), share));
  }
}

}  // namespace ink

/*
 * Turns triangles, quads and shaded areas in a node's space into screen-space vertices of a draw
 * list. Texture and colour are state that later shapes pick up, except that AddShade packs two
 * colours of its own. A quad becomes two triangles that share the diagonal from upper left to
 * lower right.
 */
#include "platform/ui/ui_mesh.h"

namespace ink {

UiMesh::UiMesh(DrawList& list, const FlatStyle& style, const Projection& projection, Color tint, float sharpness)
    : list(list), style(style), projection(projection), tint(tint), sharpness(sharpness) {
  // Packing reads `tint`, so this has to follow the initialisers.
  SetColor(kWhite);
}

void UiMesh::SetColor(Color value, bool additive) { packedColor = Pack(value, additive); }

std::uint32_t UiMesh::Pack(Color value, bool additive) const {
  const Color shown = value * tint;
  // Colour is premultiplied by alpha: under a white tint, (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
  // 0.5). An additive colour keeps the same light but carries alpha 0, so it does not cover what
  // lies behind.
  return Color{shown.r * shown.a, shown.g * shown.a, shown.b * shown.a, additive ? 0 : shown.a}.Packed();
}

void UiMesh::AddTriangle(const std::array<Corner, 3>& corners) {
  const auto vertex = [this](const Corner& corner) {
    return FlatVertex{projection.ToScreen(corner.position), corner.uv, packedColor};
  };
  list.AddTriangles(style, std::array{vertex(corners[0]), vertex(corners[1]), vertex(corners[2])});
}

void UiMesh::AddQuad(const Area& area, const Area& uv) {
  // An empty or inverted area adds nothing.
  if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  AddCorners({Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y), area.min}, uv);
}

void UiMesh::AddShade(const Area& area, Color top, Color bottom) {
  if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  const std::uint32_t upper = Pack(top, false);
  const std::uint32_t lower = Pack(bottom, false);
  const auto vertex = [this](Vec2 position, std::uint32_t color) {
    // All corners share one uv, so only the colours vary across the quad.
    return FlatVertex{projection.ToScreen(position), Vec2(0.5F), color};
  };
  const FlatVertex upperLeft = vertex({area.min.x, area.max.y}, upper);
  const FlatVertex lowerRight = vertex({area.max.x, area.min.y}, lower);
  list.AddTriangles(style, std::array{upperLeft, vertex(area.max, upper), lowerRight});
  list.AddTriangles(style, std::array{upperLeft, lowerRight, vertex(area.min, lower)});
}

void UiMesh::AddCorners(const std::array<Vec2, 4>& clockwiseFromUpperLeft, const Area& uv) {
  const Corner upperLeft{clockwiseFromUpperLeft[0], uv.min};
  const Corner lowerRight{clockwiseFromUpperLeft[2], uv.max};
  AddTriangle({upperLeft, Corner{clockwiseFromUpperLeft[1], {uv.max.x, uv.min.y}}, lowerRight});
  AddTriangle({upperLeft, lowerRight, Corner{clockwiseFromUpperLeft[3], {uv.min.x, uv.max.y}}});
}

}  // namespace ink

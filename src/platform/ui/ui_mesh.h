#pragma once

#include <array>

#include "platform/render/draw_list.h"
#include "platform/ui/appearance.h"

namespace ink {

/// Takes one graphic's shapes in its node's space and puts them into a draw list.
class UiMesh {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  /// `sharpness` is the pixels to a unit at which pictures and glyphs should be rasterised.
  UiMesh(DrawList& list, const FlatStyle& style, const Projection& projection, Color tint, float sharpness);

  float Sharpness() const { return sharpness; }
  /// Moves the origin to the nearest pixel, which keeps small shapes crisp.
  void SnapToPixels() { projection.origin = glm::round(projection.origin); }

  /// These hold for the shapes that follow. An additive colour adds light instead of covering.
  void SetTexture(const Texture* texture) { style.texture = texture; }
  void SetColor(Color value, bool additive = false);

  void AddTriangle(const std::array<Corner, 3>& corners);
  /// `uv.min` goes to the upper left corner.
  void AddQuad(const Area& area, const Area& uv);
  /// A quad whose colour runs from `top` along its upper edge to `bottom` along its lower one, each multiplied by the
  /// tint; meant to go without a picture.
  void AddShade(const Area& area, Color top, Color bottom);

 private:
  void AddCorners(const std::array<Vec2, 4>& clockwiseFromUpperLeft, const Area& uv);
  std::uint32_t Pack(Color value, bool additive) const;

  DrawList& list;
  FlatStyle style;
  Projection projection;
  Color tint;
  float sharpness;
  std::uint32_t packedColor = 0;
};

}  // namespace ink

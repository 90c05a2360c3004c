#pragma once

#include <array>
#include <span>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace ink {

/// A mask that is painted at once, shape by shape. Points are texels: texture coordinates times the size.
class RenderTexture : public Object {
 public:
  explicit RenderTexture(IVec2 size) : texture(size), paintedMin(size) {}

  IVec2 Size() const { return texture.Size(); }
  const Texture& GetTexture() const { return texture; }
  bool IsClear() const { return paintedEnd.x <= paintedMin.x; }
  bool IsPainted(IVec2 texel) const { return texture.Read(texel) != 0; }

  /// Free when nothing is painted.
  void Clear();
  /// Every three neighbouring points make a triangle.
  void DrawStrip(std::span<const Vec2> points);
  /// The corners in order round the quad.
  void DrawQuad(const std::array<Vec2, 4>& corners);

 private:
  Texture texture;
  IVec2 paintedMin;
  IVec2 paintedEnd;
};

}  // namespace ink

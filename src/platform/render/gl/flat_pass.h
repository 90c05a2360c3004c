#pragma once

#include <optional>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_cache.h"

namespace ink {

/// A rectangle of whole pixels from the target's lower left corner, its upper edges left out.
struct PixelBox {
  IVec2 min{0};
  IVec2 max{0};

  /// Rounded to the nearest pixel edges, and none below 0.
  static PixelBox Of(const Area& area);
  /// Every pixel that these triangles can cover.
  static PixelBox Around(std::span<const FlatVertex> vertices);
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  PixelBox Within(const PixelBox& other) const;
  PixelBox Joined(const PixelBox& other) const;
};

/// Lays flat triangles over the bound target.
class FlatPass {
 public:
  FlatPass(GpuTextures& textures, Renderer::Stats& stats);

  void Draw(const DrawList& list, IVec2 screenSize);
  /// Lays the whole of another target's picture over it.
  void Draw(const GpuTarget& picture);

 private:
  /// Without a scissor the whole target.
  void Apply(Stencil stencil, const Texture* texture, std::optional<PixelBox> scissor);
  void DrawOutside(const DrawList::Batch& batch, const PixelBox& within, std::optional<PixelBox> marked);

  GpuTextures& textures;
  Renderer::Stats& stats;
  GpuProgram colorProgram;
  GpuProgram markProgram;
  GpuProgram plainProgram;  ///< for triangles without a picture
  GpuMesh mesh;
};

}  // namespace ink

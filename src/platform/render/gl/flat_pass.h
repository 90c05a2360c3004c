#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_cache.h"

namespace ink {

/// Lays flat triangles over the bound target.
class FlatPass {
 public:
  FlatPass(GpuTextures& textures, Renderer::Stats& stats);

  void Draw(const DrawList& list, IVec2 screenSize);
  /// Lays the whole of another target's picture over it.
  void Draw(const GpuTarget& picture);

 private:
  void Apply(const FlatStyle& style);

  GpuTextures& textures;
  Renderer::Stats& stats;
  GpuProgram colorProgram;
  GpuProgram markProgram;
  GpuMesh mesh;
};

}  // namespace ink

#pragma once

#include "platform/render/gl/gpu_cache.h"
#include "platform/render/world_list.h"

namespace ink {

/// Draws a camera's world into the bound target: solid models, shadows, what lies on the ground, translucent models
/// and what is in the air. All copies of a model take one call, their pieces' matrices coming from a texture.
class WorldPass {
 public:
  WorldPass(GpuTextures& textures, Renderer::Stats& stats);

  void Draw(const WorldList& list);
  void DropOrphans() { meshes.DropOrphans(); }

 private:
  struct ModelMesh : GpuMesh {
    explicit ModelMesh(const Model& model);
  };

  void UploadCopies(const WorldList& list);
  void DrawModels(const WorldList& list, bool translucent);
  void DrawShadows(const WorldList& list);
  void DrawQuads(const WorldList& list, WorldList::Level level);
  void DrawLoose(const Texture* texture, std::span<const WorldVertex> vertices);

  GpuTextures& textures;
  Renderer::Stats& stats;
  GpuProgram modelProgram;
  GpuProgram paintedProgram;
  GpuProgram looseProgram;
  GpuProgram plainProgram;  ///< loose triangles without a picture
  GpuMesh looseMesh;
  GpuCache<const Model, ModelMesh> meshes;
  GpuObject copiesTexture{GpuObject::Kind::Texture};
  std::vector<Vec4> copies;
};

}  // namespace ink

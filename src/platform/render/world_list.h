#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/light.h"
#include "platform/render/model/model.h"
#include "platform/render/sprite.h"

namespace ink {

class Camera;

struct WorldVertex {
  Vec3 position;
  Vec2 uv;
  std::uint32_t color = 0;  ///< as in FlatVertex
};

/// A colour as vertices hold it. `glow` runs from 0, which covers what is behind, to 1, which only adds light.
std::uint32_t BlendColor(Color color, float glow = 0);

/// Everything that one camera sees of the world in one frame, gathered into batches.
class WorldList {
 public:
  struct ModelBatch {
    std::shared_ptr<const Model> model;
    const Texture* paint = nullptr;
    float paintExtent = 0;
    /// For each copy its tint, then three rows of a matrix for each piece.
    std::vector<Vec4> copies;

    int Stride() const { return 1 + 3 * static_cast<int>(model->pieces.size()); }
  };
  struct QuadBatch {
    const Texture* texture = nullptr;
    std::vector<WorldVertex> vertices;
  };
  /// What lies on the ground is drawn before what is in the air.
  enum class Level { Ground, Air };

  WorldList();

  /// Starts over with what this camera sees.
  void Gather(const Camera& camera);
  bool IsEmpty() const { return models.empty() && quads[0].empty() && quads[1].empty(); }

  bool Sees(Vec3 center, float radius) const;
  /// Soft round pictures that need no asset: one with a firm edge, and one that fades from its middle.
  Sprite::Region Disc() const { return {&spots, {{0, 0}, {0.5F, 1}}}; }
  Sprite::Region Glow() const { return {&spots, {{0.5F, 0}, {1, 1}}}; }

  void AddModel(const std::shared_ptr<const Model>& model, const Mat4& placement, std::span<const PiecePose> pose,
                const Material& material);
  /// `across` and `along` lead from the middle to the picture's right and top edges.
  void AddQuad(Level level, const Sprite::Region& picture, Vec3 center, Vec3 across, Vec3 along, std::uint32_t color);
  /// The corners in order round the quad.
  void AddQuad(Level level, const Texture* texture, const std::array<WorldVertex, 4>& corners);
  /// Triangles of shade on the ground, which darken it once however they overlap.
  void AddShadow(std::span<const WorldVertex> triangles);
  /// A pose at rest to fill in, good until the next call.
  std::span<PiecePose> RestPose(const Model& model);

  // The camera.
  Layers layers = 0;
  Mat4 viewProjection;
  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Lighting lighting;

  std::vector<ModelBatch> models;
  std::vector<WorldVertex> shadows;
  std::array<std::vector<QuadBatch>, 2> quads;  ///< by Level

 private:
  Texture spots;
  std::array<Vec4, 6> bounds;  ///< planes that face into the view
  std::vector<PiecePose> restPose;
  std::vector<Mat4> matrices;
};

}  // namespace ink

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace ink {

struct FlatVertex {
  Vec2 position;  ///< pixels from the screen's lower left corner
  Vec2 uv;
  std::uint32_t color = 0;  ///< Color::Packed() with alpha premultiplied; with alpha 0 it adds light
};

/// How flat triangles use the stencil, which is clear when a camera begins.
enum class Stencil {
  Ignore,
  Mark,     ///< draws nothing, and marks where the texture is at least half opaque
  Unmark,   ///< draws nothing, and takes those marks away
  Inside,   ///< draws only where marked
  Outside,  ///< draws only where not marked
};

struct FlatStyle {
  const Texture* texture = nullptr;  ///< plain white without one
  std::optional<Area> clip;          ///< pixels
  Stencil stencil = Stencil::Ignore;

  bool operator==(const FlatStyle&) const = default;
};

/// Flat triangles to lay over a camera's picture, in order. Neighbours of equal style share a draw call.
class DrawList {
 public:
  struct Batch {
    FlatStyle style;
    int first = 0;
    int count = 0;
  };

  /// Three vertices to a triangle, in either winding.
  void AddTriangles(const FlatStyle& style, std::span<const FlatVertex> vertices);
  void Clear();
  /// The list as it stands, to go back to.
  struct Mark {
    std::size_t batches = 0;
    std::size_t vertices = 0;
    int lastCount = 0;
  };
  Mark Here() const { return {batches.size(), allVertices.size(), batches.empty() ? 0 : batches.back().count}; }
  /// Drops whatever was added since the mark.
  void BackTo(const Mark& mark);

  std::span<const Batch> Batches() const { return batches; }
  std::span<const FlatVertex> Vertices() const { return allVertices; }

 private:
  std::vector<Batch> batches;
  std::vector<FlatVertex> allVertices;
};

}  // namespace ink

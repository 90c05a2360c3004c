#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/base/math.h"

namespace ink {

/// Coloured, flat-shaded triangles in rigid pieces, with the clips that move them. docs/content.md has the format.
struct Model {
  struct Vertex {
    Vec3 position;
    Vec3 normal;              ///< zero where the surface shines by itself
    std::uint32_t color = 0;  ///< Color::Packed() with alpha premultiplied; with alpha 0 it adds light
    float piece = 0;
  };
  struct Piece {
    std::string name;
    int parent = -1;  ///< always an earlier piece
    Vec3 pivot;
    Vec3 spin;             ///< degrees a second, whatever the clip
    float treadPitch = 0;  ///< above 0 the piece slides this far along z, over and over, as the material scrolls
  };
  struct Point {
    std::string name;
    Vec3 position;
  };

  /// The asset `path`.json, read once a run.
  static std::shared_ptr<const Model> Load(std::string_view path);

  /// Null when there is none.
  const Clip* FindClip(std::string_view clip) const;
  std::optional<Vec3> FindPoint(std::string_view point) const;
  int TriangleCount() const { return static_cast<int>((solid.size() + translucent.size()) / 3); }
  /// Gives each piece the matrix that takes its vertices to where the pose has them, and then through `placement`.
  void Place(const Mat4& placement, std::span<const PiecePose> pose, std::span<Mat4> matrices) const;

  std::string name;
  std::vector<Vertex> vertices;
  /// Indices, three to a triangle, clockwise as seen from outside.
  std::vector<std::uint32_t> solid;
  std::vector<std::uint32_t> translucent;
  /// The first is "root", which holds all others.
  std::vector<Piece> pieces;
  std::vector<Point> points;
  std::vector<Clip> clips;
  /// The box that holds it at rest.
  Vec3 min;
  Vec3 max;

  /// The radius of a soft round shadow; 0 for none.
  float blobShadow = 0;
  /// The corners of each shape that casts a shadow of its own outline.
  std::vector<std::vector<Vec3>> shadowCasters;
};

}  // namespace ink

/*
 * Turns flat polygons into the triangles of a model. Each face gets one normal, is cut into
 * triangles and brings its own vertices, so neighbours share none and shading stays flat. Faces
 * are added until Build moves the model out.
 */
#include "platform/render/model/model_builder.h"

#include <numeric>

#include "platform/render/world_list.h"

namespace ink {
namespace {

using Corner = ModelBuilder::Corner;

/// Cuts ears off the polygon until none is left.
void Triangulate(std::span<const Corner> corners, Vec3 normal, std::uint32_t first, std::vector<std::uint32_t>& out) {
  // Above 0 where a, b and c turn the way the polygon does, 0 where they lie in a line.
  const auto bend = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 from = corners[a].position;
    return glm::dot(glm::cross(corners[b].position - from, corners[c].position - from), normal);
  };
  std::vector<std::uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0U);
  // A polygon that crosses itself has no ear; after a whole round without one, any corner will do.
  for (std::size_t misses = 0; left.size() >= 3;) {
    const std::uint32_t a = left[0];
    const std::uint32_t b = left[1];
    const std::uint32_t c = left[2];
    const auto inside = [&](std::uint32_t p) { return bend(a, b, p) >= 0 && bend(b, c, p) >= 0 && bend(c, a, p) >= 0; };
    // Corner b is an ear when it bends outwards and no other corner lies in the triangle or on its
    // edge. Otherwise the next corner gets its turn. Each pass shortens `left` or raises `misses`,
    // so the loop ends.
    if (misses < left.size() && (bend(a, b, c) <= 0 || std::any_of(left.begin() + 3, left.end(), inside))) {
      std::rotate(left.begin(), left.begin() + 1, left.end());
      ++misses;
      continue;
    }
    out.insert(out.end(), {first + a, first + b, first + c});
    left.erase(left.begin() + 1);
    misses = 0;
  }
}

}  // namespace

Vec3 FaceNormal(std::span<const Vec3> corners) {
  Vec3 sum;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // Triangles of the fan that fall outside a concave polygon count negative and cancel out.
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return Direction(sum);
}

ModelBuilder::ModelBuilder(std::string name) : model{.name = std::move(name), .pieces = {{.name = "root"}}} {}

void ModelBuilder::AddFace(std::span<const Corner> corners, Finish finish, int piece) {
  std::vector<Vec3> positions(corners.size());
  std::ranges::transform(corners, positions.begin(), &Corner::position);
  const Vec3 normal = FaceNormal(positions);
  if (normal == Vec3(0)) return;
  // A single translucent corner makes the whole face translucent.
  const bool solid =
      finish != Finish::Glow && std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a >= 1; });
  // Must run before the vertices are added, as their count is the index of this face's first
  // corner.
  Triangulate(corners, normal, static_cast<std::uint32_t>(model.vertices.size()),
              solid ? model.solid : model.translucent);
  for (const auto& [position, color] : corners) {
    // The first vertex starts the box; otherwise it would always take in the origin.
    model.min = model.vertices.empty() ? position : glm::min(model.min, position);
    model.max = model.vertices.empty() ? position : glm::max(model.max, position);
    model.vertices.push_back({position, finish == Finish::Lit ? normal : Vec3(0),
                              BlendColor(color, finish == Finish::Glow ? 1 : 0), static_cast<float>(piece)});
  }
}

std::shared_ptr<const Model> ModelBuilder::Build() { return std::make_shared<const Model>(std::move(model)); }

}  // namespace ink

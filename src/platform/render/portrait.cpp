/*
 * Draws a model into a picture on the processor, with several samples to a pixel. Project poses,
 * lights and frames the vertices; Fill rasterises triangles into a Canvas of premultiplied colors
 * and depths; Outline inks the edges that it finds in those depths. RenderPortrait runs them in
 * that order, fills the translucent triangles last and averages the samples into pixels.
 */
#include "platform/render/portrait.h"

#include <limits>

#include "platform/render/light.h"
#include "platform/render/model/model.h"
#include "platform/render/raster.h"
#include "platform/resources/json.h"

namespace ink {
namespace {

constexpr int kSamples = 2;              // a side of each pixel
constexpr float kOutlineShare = 0.018F;  // of the picture's shorter side
// The depth where no solid part was drawn; it counts as farther than any part.
constexpr float kEmpty = std::numeric_limits<float>::max();

struct Sample {
  Vec4 color;
  float depth = kEmpty;
};

struct Canvas {
  // The leading factor makes the product a std::size_t rather than an int, which could overflow.
  Sample& At(int x, int y) { return samples[std::size_t{1} * y * size.x + x]; }

  IVec2 size;
  std::vector<Sample> samples;
};

struct SeenVertex {
  Vec3 position;  ///< samples from the upper left, and depth in the same unit
  Vec4 color;
};

Vec4 Unpacked(std::uint32_t color) {
  // Red is in the lowest byte: 0xff0000ff is opaque red, (1, 0, 0, 1).
  return Vec4(color & 0xff, color >> 8 & 0xff, color >> 16 & 0xff, color >> 24) / 255.F;
}

/// The posed and lit vertices, framed as the portrait asks.
std::vector<SeenVertex> Project(const Model& model, const Portrait& portrait, Vec2 size, float margin) {
  constexpr Lighting kStudio{.toSun = {-0.5F, 0.62F, -0.6F}, .sky = {0.74F, 0.77F, 0.84F}};
  constexpr float kDistance = 2.5F;  // times the model's diagonal
  std::vector<PiecePose> pose(model.pieces.size());
  // Without such a clip the pose stays as it was constructed.
  if (const Clip* clip = model.FindClip(portrait.clip)) clip->AddPose(portrait.time, 1, pose);
  const Quat view = AxisRotation(kRight, -portrait.tilt) * AxisRotation(kUp, portrait.turn);
  std::vector<Mat4> matrices(pose.size());
  // The translation brings the middle of the model's box to the origin, so that it turns about its
  // middle.
  model.Place(Compose(view * (model.min + model.max) * -0.5F, view, Vec3(1)), pose, matrices);

  const float distance = kDistance * glm::distance(model.min, model.max);
  std::vector<SeenVertex> seen;
  Area outline{Vec2(kEmpty), Vec2(-kEmpty)};
  for (const Model::Vertex& vertex : model.vertices) {
    const Mat4& matrix = matrices[static_cast<std::size_t>(vertex.piece)];
    const Vec3 point = matrix * Vec4(vertex.position, 1);
    // A vertex without a normal is not shaded and keeps its own color.
    const Vec3 light =
        vertex.normal == Vec3(0) ? Vec3(1) : kStudio.On(Direction(Vec3(matrix * Vec4(vertex.normal, 0))));
    // Perspective: at a distance of 25, a point 5 behind the middle shrinks to 0.83 and one 5 in
    // front grows to 1.25. Points of the box lie within half a diagonal of its middle, so the
    // divisor stays well above 0 for them.
    const Vec3 position = point * (distance / (distance + point.z));
    seen.push_back({position, glm::min(Unpacked(vertex.color) * Vec4(light, 1), 1.F)});
    outline = {glm::min(outline.min, Vec2(position)), glm::max(outline.max, Vec2(position))};
  }
  // The tighter side decides. In 400 by 400 samples with a margin of 9.2, an outline 2 wide and 4
  // high allows 190.8 and 95.4, so the scale is 95.4 at zoom 1. The lower limit keeps a flat
  // outline from dividing by 0.
  const Vec2 fit = (size - 2 * margin) / glm::max(outline.Size(), 1e-3F);
  const float scale = std::min(fit.x, fit.y) * portrait.zoom;
  const Vec3 center(outline.min + outline.Size() * portrait.focus, 0);
  for (SeenVertex& vertex : seen) {
    // Rows run downwards, so y is flipped. Depth is scaled alike, which lets Outline compare it
    // with a width in samples.
    vertex.position = (vertex.position - center) * Vec3(scale, -scale, scale) + Vec3(size / 2.F, 0);
  }
  return seen;
}

void Fill(Canvas& canvas, std::span<const SeenVertex> vertices, std::span<const std::uint32_t> indices, bool solid) {
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const SeenVertex& a = vertices[indices[i]];
    const SeenVertex& b = vertices[indices[i + 1]];
    const SeenVertex& c = vertices[indices[i + 2]];
    // With y downwards a positive area means clockwise on the picture. The others face away or are
    // seen edge on.
    if (SignedArea(a.position, b.position, c.position) <= 0) continue;
    FillTriangle({a.position, b.position, c.position}, canvas.size, [&](int x, int y, Vec3 weights) {
      Sample& sample = canvas.At(x, y);
      const float depth = glm::dot(weights, Vec3(a.position.z, b.position.z, c.position.z));
      if (depth > sample.depth) return;
      const Vec4 color = a.color * weights.x + b.color * weights.y + c.color * weights.z;
      // Blending for premultiplied colors, where `color` already includes its alpha.
      sample.color = color + sample.color * (1 - color.a);
      // Translucent triangles are tested against the solid ones but do not hide each other.
      if (solid) sample.depth = depth;
    });
  }
}

/// Inks a band round the silhouette, and a hairline wherever one part stands well before another.
void Outline(Canvas& canvas, Vec4 ink, float width) {
  const int reach = static_cast<int>(width);
  const float step = width * 2.5F;
  for (int y = 1; y < canvas.size.y - 1; ++y) {
    for (int x = 1; x < canvas.size.x - 1; ++x) {
      const float depth = canvas.At(x, y).depth;
      const float farthest = std::max(
          {canvas.At(x - 1, y).depth, canvas.At(x + 1, y).depth, canvas.At(x, y - 1).depth, canvas.At(x, y + 1).depth});
      // Goes on only from a solid sample with a neighbour at least `step` farther away; an empty
      // neighbour always qualifies.
      if (depth == kEmpty || farthest < depth + step) continue;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, canvas.size.y - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, canvas.size.x - 1); ++u) {
          Sample& behind = canvas.At(u, v);
          const float radius = behind.depth == kEmpty ? width : width * 0.4F;
          const bool near = static_cast<float>((u - x) * (u - x) + (v - y) * (v - y)) <= Square(radius);
          // Ink lands only on what lies behind, so the nearer part keeps its full shape. Depths
          // are left alone, so ink already laid does not create new edges. With a width of 7.2
          // samples the band on empty ground reaches 7.2, and the hairline over another part 2.88.
          if (near && behind.depth > depth + step) behind.color = ink;
        }
      }
    }
  }
}

}  // namespace

Portrait Portrait::From(const Json& json) {
  // Lends the struct's own initial values as defaults, so they are written in one place.
  const Portrait usual;
  return {.model = json["model"].As<std::string>(),
          .size = json["size"].Or(usual.size),
          .turn = json["turn"].Or(usual.turn),
          .tilt = json["tilt"].Or(usual.tilt),
          .zoom = json["zoom"].Or(usual.zoom),
          .focus = json["focus"].Or(usual.focus),
          .clip = json["clip"].Or(usual.clip),
          .time = json["time"].Or(usual.time),
          .outline = json["outline"].Or(usual.outline)};
}

Pixels RenderPortrait(const Portrait& portrait, IVec2 size) {
  return RenderPortrait(portrait, *Model::Load(portrait.model), size);
}

Pixels RenderPortrait(const Portrait& portrait, const Model& model, IVec2 size) {
  Canvas canvas{size * kSamples};
  canvas.samples.resize(std::size_t{1} * canvas.size.x * canvas.size.y);
  const float outlineWidth = kOutlineShare * static_cast<float>(std::min(canvas.size.x, canvas.size.y));
  // The margin holds the ink band and one more pixel, so that at zoom 1 the band is not cut off.
  const std::vector<SeenVertex> vertices = Project(model, portrait, canvas.size, outlineWidth + kSamples);
  Fill(canvas, vertices, model.solid, true);
  // Has to stand between the two fills: it needs the solid depths, and translucent parts must
  // blend over the ink.
  Outline(canvas, Unpacked(portrait.outline.Packed()), outlineWidth);
  Fill(canvas, vertices, model.translucent, false);

  Pixels pixels = Pixels::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Vec4 sum;
      for (int i = 0; i < kSamples * kSamples; ++i) {
        // Averaging works on premultiplied colors, so empty samples do not darken an edge: one
        // opaque white sample in four gives 0.25 in all four channels.
        sum += canvas.At(x * kSamples + i % kSamples, y * kSamples + i / kSamples).color / float{kSamples * kSamples};
      }
      pixels.At(x, y) = Color{sum.r, sum.g, sum.b, sum.a}.Packed();
    }
  }
  return pixels;
}

}  // namespace ink

/*
 * Collects what one camera is to draw into lists grouped for drawing: model copies by model and
 * paint, quads by level and texture, and shadow triangles in a single run. Gather sets the view
 * and its bounding planes first, so that Sees answers for this camera while the drawables and the
 * particle field add themselves. Lists are emptied rather than freed between frames, and batches
 * that stayed empty are dropped at the end.
 */
#include "platform/render/world_list.h"

#include <glm/matrix.hpp>

#include "platform/render/camera.h"
#include "platform/render/particles/particle_field.h"
#include "platform/render/render_texture.h"

namespace ink {
namespace {

constexpr int kSpotSize = 64;

// Makes a round white spot whose alpha follows its distance from the middle: `inward` is 0 at the
// rim and near 1 at the centre. The outermost texels all get 0, so two spots side by side do not
// bleed into each other if the falloff gives 0 there.
template <class Falloff>
Pixels Spot(Falloff alphaAt) {
  Pixels pixels = Pixels::Blank(IVec2(kSpotSize));
  constexpr float kMiddle = (kSpotSize - 1) / 2.F;
  for (int y = 0; y < kSpotSize; ++y) {
    for (int x = 0; x < kSpotSize; ++x) {
      const float inward = Clamp01(1 - glm::length(Vec2(x, y) - kMiddle) / kMiddle);
      pixels.At(x, y) = BlendColor(kWhite.WithAlpha(alphaAt(inward)));
    }
  }
  return pixels;
}

/// Keeps the room of the batches that were used, since the next frame is much like this one.
template <class Batch, class List>
void DropUnused(std::vector<Batch>& batches, List Batch::*contents) {
  std::erase_if(batches, [contents](const Batch& batch) { return (batch.*contents).empty(); });
}

}  // namespace

// The colour is multiplied by alpha, but glow lowers only the alpha that is stored. White at alpha
// 0.5 with a glow of 1 gives 0.5 in each colour and alpha 0, which under premultiplied blending
// adds light and hides nothing behind it.
std::uint32_t BlendColor(Color color, float glow) {
  const float alpha = Clamp01(color.a);
  return Color{color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - glow)}.Packed();
}

WorldList::WorldList() : spots({2 * kSpotSize, kSpotSize}) {
  // The left spot is solid until 0.3 of the radius from its rim; the right one fades all the way
  // from its middle, with alpha 0.2 where `inward` is 0.4.
  spots.Write({0, 0}, Spot([](float inward) { return glm::smoothstep(0.F, 0.3F, inward); }));
  spots.Write({kSpotSize, 0}, Spot([](float inward) { return inward * glm::smoothstep(0.F, 0.8F, inward); }));
}

void WorldList::Gather(const Camera& camera) {
  layers = camera.layers;
  viewProjection = camera.ViewProjection();
  eye = camera.Position();
  up = camera.GetNode().Up();
  forward = camera.GetNode().Forward();
  // The order of the operands matters: up (0, 1, 0) and forward (0, 0, 1) give right (1, 0, 0),
  // and swapping them would mirror it.
  right = glm::cross(up, forward);
  lighting = Light::For(layers);
  const Mat4 rows = glm::transpose(viewProjection);
  for (int side = 0; side < std::ssize(bounds); ++side) {
    // Sides 0 and 1 are the fourth row plus and minus the first, the next pair uses the second
    // row, and so on. Dividing by the normal's length turns the dot product in Sees into a
    // distance in world units, which can be compared with a radius.
    const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.F : -1.F);
    bounds[side] = plane / glm::length(Vec3(plane));
  }

  for (ModelBatch& batch : models) batch.copies.clear();
  shadows.clear();
  for (auto& level : quads) {
    for (QuadBatch& batch : level) batch.vertices.clear();
  }
  for (Drawable* drawable : Drawable::All()) {
    if ((drawable->GetNode().Layer() & layers) != 0) drawable->Draw(*this);
  }
  ParticleField::Instance().Draw(*this);

  // Only after everything has drawn does an empty batch mean one that this frame does not use.
  DropUnused(models, &ModelBatch::copies);
  for (auto& level : quads) DropUnused(level, &QuadBatch::vertices);
  // The ground goes last, so that whatever stands on it saves filling it there.
  std::ranges::stable_sort(models, {}, [](const ModelBatch& batch) { return batch.model->max.x - batch.model->min.x; });
}

bool WorldList::Sees(Vec3 center, float radius) const {
  // May answer true for a sphere just outside a corner, but never false for one that reaches
  // inside all the planes.
  return std::ranges::all_of(bounds, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) > -radius; });
}

void WorldList::AddModel(const std::shared_ptr<const Model>& model, const Mat4& placement,
                         std::span<const PiecePose> pose, const Material& material) {
  // A cleared paint counts as none, so such copies share the batch of the unpainted ones.
  const Texture* paint = material.paint && !material.paint->IsClear() ? &material.paint->GetTexture() : nullptr;
  auto batch =
      std::ranges::find_if(models, [&](const ModelBatch& each) { return each.model == model && each.paint == paint; });
  if (batch == models.end()) batch = models.insert(batch, {.model = model, .paint = paint});
  batch->paintExtent = material.paintExtent;

  const Color& tint = material.tint;
  // Each copy is one tint followed by three matrix rows for each piece, so a model of two pieces
  // adds seven vectors. The fourth row is left out, which needs placements without perspective.
  batch->copies.emplace_back(tint.r, tint.g, tint.b, Clamp01(tint.a));
  matrices.resize(model->pieces.size());
  model->Place(placement, pose, matrices);
  for (const Mat4& matrix : matrices) {
    for (int row = 0; row < 3; ++row) {
      batch->copies.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    }
  }
}

void WorldList::AddQuad(Level level, const Sprite::Region& picture, Vec3 center, Vec3 across, Vec3 along,
                        std::uint32_t color) {
  const Area& uv = picture.uv;
  // `across` and `along` reach from the centre to the edges, so they are half the quad's size. The
  // upper corners take uv.min.y because a picture's rows run downwards.
  AddQuad(level, picture.texture,
          {{{center - across + along, uv.min, color},
            {center + across + along, {uv.max.x, uv.min.y}, color},
            {center + across - along, uv.max, color},
            {center - across - along, {uv.min.x, uv.max.y}, color}}});
}

void WorldList::AddQuad(Level level, const Texture* texture, const std::array<WorldVertex, 4>& corners) {
  std::vector<QuadBatch>& batches = quads[static_cast<std::size_t>(level)];
  auto batch = std::ranges::find(batches, texture, &QuadBatch::texture);
  // Shadows, glows and lightning lie over the drawn pictures, whichever came first.
  if (batch == batches.end()) batch = batches.insert(texture == &spots ? batch : batches.begin(), {.texture = texture});
  // Both triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
  // order around the quad.
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch->vertices.push_back(corners[corner]);
}

void WorldList::AddShadow(std::span<const WorldVertex> triangles) {
  shadows.insert(shadows.end(), triangles.begin(), triangles.end());
}

std::span<PiecePose> WorldList::RestPose(const Model& model) {
  // The span points into one shared buffer, so the next call overwrites the pose and may move it.
  restPose.assign(model.pieces.size(), {});
  return restPose;
}

}  // namespace ink

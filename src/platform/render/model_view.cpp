/*
 * Draws a model at its node, unless it is out of sight. A pose starts at rest, takes on the
 * animator's clips and then the parts that move by themselves, and goes to the world list with the
 * material. Shadows follow: outlines from a CastShadow, a soft disc, or none.
 */
#include "platform/render/model_view.h"

#include "platform/animation/animator.h"
#include "platform/base/failure.h"
#include "platform/render/model/cast_shadow.h"
#include "platform/render/world_list.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

/// Adds what moves whatever the clip: rotors and treads.
void AddMechanics(const Model& model, float scrollSpeed, std::span<PiecePose> pose) {
  constexpr double kTreadLinksPerScroll = 8;
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const Model::Piece& piece = model.pieces[i];
    // Worked out from the time in doubles and brought below 360 before it becomes a float, so long
    // runs stay smooth. A spin of 90 at 5 seconds gives 450, so 90.
    if (piece.spin != Vec3(0)) pose[i].turn += Vec3(glm::mod(glm::dvec3(piece.spin) * Time::Now(), 360.0));
    if (piece.treadPitch > 0) {
      const double links = -scrollSpeed * kTreadLinksPerScroll * Time::Now();
      // The slide stays below one pitch. At speed 0.5 after 0.3 seconds, links is -1.2 and its
      // fraction 0.8.
      pose[i].move.z += piece.treadPitch * static_cast<float>(glm::fract(links));
    }
  }
}

}  // namespace

ModelView::ModelView(std::shared_ptr<const Model> model) : model(std::move(model)) {}

ModelView::~ModelView() = default;

Node& ModelView::AddPointNode(std::string_view point) const {
  const std::optional<Vec3> position = model->FindPoint(point);
  if (!position) Fail("{}.json: has no point \"{}\"", model->name, point);
  Node& child = GetNode().AddChild(std::string(point));
  child.SetLocalPosition(*position);
  return child;
}

void ModelView::Draw(WorldList& list) {
  constexpr float kRoomToMove = 1.5F;  // for clips and the shadow
  const Mat4& world = GetNode().WorldMatrix();
  // The largest of the three scales, so that the sphere below holds an unevenly scaled model.
  const float scale = std::sqrt(std::max({SquaredLength(world[0]), SquaredLength(world[1]), SquaredLength(world[2])}));
  const Vec3 center = world * Vec4((model->min + model->max) / 2.F, 1);
  const float radius = glm::distance(model->min, model->max) / 2 * scale;
  // The height is added because the shadow lies on the ground, which may be in view when the model
  // is not.
  if (scale <= 0 || !list.Sees(center, radius * kRoomToMove + std::abs(center.y))) return;

  const std::span<PiecePose> pose = list.RestPose(*model);
  if (animator) animator->AddPose(pose);
  AddMechanics(*model, material.scrollSpeed, pose);
  list.AddModel(model, world, pose, material);
  if (showsShadow) DrawShadow(list, scale * pose.front().scale.x);
}

void ModelView::DrawShadow(WorldList& list, float scale) {
  const Mat4& world = GetNode().WorldMatrix();
  if (!model->shadowCasters.empty()) {
    // Made on first use, and kept because it remembers its triangles between frames.
    if (!castShadow) castShadow = std::make_unique<CastShadow>();
    list.AddShadow(castShadow->Triangles(*model, world, list.lighting));
  }
  if (model->blobShadow <= 0) return;
  // It leans away from the sun as far as it can without leaving the feet.
  const float radius = model->blobShadow * scale;
  // Takes only x and z from the node, so the disc stays on the ground below a raised model.
  const Vec3 center = OnGround(Vec3(world[3].x, radius * 0.5F, world[3].z), list.lighting);
  const Color shade = list.lighting.shadow;
  list.AddQuad(WorldList::Level::Ground, list.Disc(), center, kRight * radius, kForward * radius,
               BlendColor(shade.WithAlpha(shade.a * 1.25F)));
}

}  // namespace ink

#pragma once

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/model/model.h"

namespace ink {

class Animator;
class CastShadow;

/// Shows a model at its node, posed by the animator on that node or above it.
class ModelView : public Drawable {
 public:
  /// `path` is a resource path such as "Model/Unit/rifleman".
  explicit ModelView(std::string_view path) : ModelView(Model::Load(path)) {}
  explicit ModelView(std::shared_ptr<const Model> model);
  ~ModelView() override;

  /// Whether the shadow that the model asks for is drawn on the ground at height 0.
  bool showsShadow = true;

  const Model& GetModel() const { return *model; }
  /// A new child node at one of the model's named points, such as "muzzle". Fails when it has no such point.
  Node& AddPointNode(std::string_view point) const;

  void Draw(WorldList& list) override;

 private:
  friend class Animator;
  void DrawShadow(WorldList& list, float scale);

  std::shared_ptr<const Model> model;
  Ref<Animator> animator;
  std::unique_ptr<CastShadow> castShadow;
};

}  // namespace ink

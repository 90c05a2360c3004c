#pragma once

#include <optional>
#include <span>

#include "platform/scene/component.h"

namespace ink {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
  /// Where the point lies across the collider's width (x) and depth (z), each from 0 to 1.
  Vec2 uv;
};

/// A solid in its node's space that rays can hit. It takes the node's layer and tag.
class Collider : public Component {
 public:
  enum class Shape { Box, Cylinder };

  /// The running colliders.
  static std::span<const Ref<Collider>> All();

  Shape shape = Shape::Box;
  Vec3 center;
  /// A cylinder stands upright and is as deep as it is wide.
  Vec3 size{1};
  /// Path agents walk round it, from the path graph's next scan on.
  bool isObstacle = false;

  /// A ray that starts inside hits at once.
  std::optional<RayHit> Intersect(const Ray& ray, float length);

  void OnEnabled() override;
  void OnDisabled() override;
};

/// The nearest hit on any of the layers.
std::optional<RayHit> Raycast(const Ray& ray, float length, Layers layers);

}  // namespace ink

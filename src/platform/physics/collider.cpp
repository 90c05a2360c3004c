/*
 * Lists the run's enabled colliders and casts rays at them. Raycast asks those on the wanted
 * layers for a hit and keeps the nearest. Intersect takes the ray into the node's space and cuts a
 * Stretch down by the solid's height, then by its sides; where the rest begins is the hit.
 */
#include "platform/physics/collider.h"

#include "platform/base/per_run.h"

namespace ink {
namespace {

struct Running {
  std::vector<Ref<Collider>> colliders;
};

/// The stretch of a ray that lies inside a solid, cut down one boundary at a time.
struct Stretch {
  // Starts at 0 and only grows, while `to` only shrinks, so a `to` of -1 empties the stretch for
  // good.
  float from = 0;
  float to = 0;

  bool IsEmpty() const { return from > to; }

  void KeepBetween(float first, float second) {
    from = std::max(from, std::min(first, second));
    to = std::min(to, std::max(first, second));
  }

  void KeepInSlab(float origin, float direction, float halfWidth) {
    if (std::abs(direction) > 1e-9F) {
      // From -5 with direction 1, a half width of 2 keeps 3 to 7. With direction -1 the bounds
      // come swapped, as -3 and -7, and lie behind the start.
      KeepBetween((-halfWidth - origin) / direction, (halfWidth - origin) / direction);
    } else if (std::abs(origin) > halfWidth) {
      to = -1;
    }
  }

  void KeepInCircle(Vec2 origin, Vec2 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    // Where the ray passes nearest the axis. An upright ray has no such place, so its start alone
    // decides.
    const float closest = speedSquared > 1e-12F ? -glm::dot(origin, direction) / speedSquared : 0;
    const float depthSquared = Square(radius) - Square(glm::length(origin + direction * closest));
    if (depthSquared < 0) {
      to = -1;
    } else if (speedSquared > 1e-12F) {
      const float half = std::sqrt(depthSquared / speedSquared);
      KeepBetween(closest - half, closest + half);
    }
  }
};

}  // namespace

std::span<const Ref<Collider>> Collider::All() { return PerRun<Running>().colliders; }

void Collider::OnEnabled() { PerRun<Running>().colliders.emplace_back(this); }

void Collider::OnDisabled() { std::erase(PerRun<Running>().colliders, this); }

std::optional<RayHit> Collider::Intersect(const Ray& ray, float length) {
  const Vec3 origin = GetNode().ToLocal(ray.origin) - center;
  // Dividing by the world length keeps `from` and `to` in world units at any node scale: at scale
  // 2, a ray of 10 covers 5 local units, 0.5 per unit. `length` must not be 0.
  const Vec3 direction = (GetNode().ToLocal(ray.At(length)) - center - origin) / length;
  const Vec3 half = size / 2.F;

  Stretch inside{0, length};
  inside.KeepInSlab(origin.y, direction.y, half.y);
  if (shape == Shape::Cylinder) {
    inside.KeepInCircle({origin.x, origin.z}, {direction.x, direction.z}, half.x);
  } else {
    inside.KeepInSlab(origin.x, direction.x, half.x);
    inside.KeepInSlab(origin.z, direction.z, half.z);
  }
  if (inside.IsEmpty()) return std::nullopt;

  const Vec3 local = origin + direction * inside.from;
  return RayHit{this, ray.At(inside.from), inside.from, Vec2(local.x / size.x, local.z / size.z) + 0.5F};
}

std::optional<RayHit> Raycast(const Ray& ray, float length, Layers layers) {
  std::optional<RayHit> nearest;
  for (const Ref<Collider>& collider : Collider::All()) {
    if ((collider->GetNode().Layer() & layers) == 0) continue;
    const std::optional<RayHit> hit = collider->Intersect(ray, length);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

}  // namespace ink

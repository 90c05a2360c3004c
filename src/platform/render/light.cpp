/*
 * Keeps the enabled lights in a list, in the order they were enabled, and works out the light on a
 * surface.
 */
#include "platform/render/light.h"

#include "platform/base/per_run.h"

namespace ink {
namespace {

struct RunningLights {
  std::vector<Light*> list;
};

}  // namespace

Vec3 Lighting::On(Vec3 normal) const {
  // Facing up gives the sky's colour, down the bounce, and sideways the middle of the two.
  const Color fill = Lerp(bounce, sky, normal.y * 0.5F + 0.5F);
  return Vec3(fill.r, fill.g, fill.b) + Vec3(sun.r, sun.g, sun.b) * std::max(glm::dot(normal, Direction(toSun)), 0.F);
}

Lighting Light::For(Layers layers) {
  Lighting lighting;
  for (const Light* light : PerRun<RunningLights>().list) {
    // No early exit: the last match wins.
    if ((light->GetNode().Layer() & layers) != 0) lighting = light->lighting;
  }
  return lighting;
}

void Light::OnEnabled() { PerRun<RunningLights>().list.push_back(this); }

void Light::OnDisabled() { std::erase(PerRun<RunningLights>().list, this); }

}  // namespace ink

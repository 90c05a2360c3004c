/*
 * Projects a world point into the main camera's viewport and tests it against the square from 0 to
 * 1, narrowed or widened by a margin.
 */
#include "core/vision_tools.h"

#include "platform/render/camera.h"

namespace ink {

bool VisionTools::IsVision(Vec3 position, float bronTime) {
  constexpr float kMargin = 0.1F;
  constexpr float kPatience = 10;
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return false;

  const Vec3 point = camera->WorldToViewport(position);
  // Up to 10 s, x and y must lie between 0.1 and 0.9; after that, between -0.1 and 1.1 is enough.
  const float margin = bronTime > kPatience ? -kMargin : kMargin;
  return point.z > 0 && point.x > margin && point.x < 1 - margin && point.y > margin && point.y < 1 - margin;
}

}  // namespace ink

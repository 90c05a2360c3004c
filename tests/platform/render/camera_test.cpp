/*
 * Checks that projection, view matrix and screen ray agree on one point.
 */
#include "platform/render/camera.h"

#include "support/engine_test.h"

namespace ink {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectionRayAndMatrixAgree) {
  Camera& camera = Node::Create("Camera").Add<Camera>();
  camera.GetNode().SetPosition({64, 107, -64});
  camera.GetNode().LookAt({});
  camera.fieldOfView = 42;
  // Seen from the camera, this point lies exactly sideways of the target, so its viewport height
  // stays 0.5.
  const Vec3 point{19, 0, 19};
  const Vec3 viewport = camera.WorldToViewport(point);
  EXPECT_NEAR(viewport.x, 0.944F, 0.005F);
  EXPECT_NEAR(viewport.y, 0.5F, 0.001F);

  const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
  // Clip space runs from -1 to 1, so 0.944 becomes 0.888.
  EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 0.001F);
  const Ray ray = camera.ScreenRay(camera.WorldToScreen(point));
  EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), point), 0.01F);
}

}  // namespace
}  // namespace ink

/*
 * Converts points between world, viewport and screen, and builds the matrix that cameras draw
 * with. HalfView is the common ground: both directions of the conversion and the projection take
 * their extents from it, so they agree for perspective and orthographic cameras alike. Enabled
 * cameras stand in a list per run.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "platform/host/screen.h"

namespace ink {
namespace {

struct RunningCameras {
  std::vector<Camera*> list;
};

// The 1 leaves z, a distance and not a pixel count, as it is.
Vec3 ScreenScale() { return {Screen::Instance().size, 1}; }

}  // namespace

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = PerRun<RunningCameras>().list;
  const auto found = std::ranges::find(cameras, true, &Camera::isMain);
  return found != cameras.end() ? *found : nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = PerRun<RunningCameras>().list;
  // Sorts a copy; cameras of equal order stay in the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

void Camera::OnEnabled() { PerRun<RunningCameras>().list.push_back(this); }

void Camera::OnDisabled() { std::erase(PerRun<RunningCameras>().list, this); }

Vec2 Camera::HalfView(float distance) const {
  // At 60 degrees and distance 10, half the height is 10 · tan 30°, about 5.77. An orthographic
  // view is the same at any distance.
  const float height = viewHeight > 0 ? viewHeight / 2 : distance * std::tan(Radians(fieldOfView / 2));
  return {height / Screen::Instance().Tallness(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - Position());
  constexpr float kNearest = 1e-4F;
  // Keeps a perspective view from dividing by 0 in the camera's own plane. Behind the camera x and
  // y come out mirrored, which the negative z tells.
  const Vec2 half = HalfView(std::abs(seen.z) < kNearest ? kNearest : seen.z);
  return {Vec2(seen) / half * 0.5F + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * ScreenScale(); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return Position() + GetNode().Rotation() * Vec3((Vec2(point) * 2.F - 1.F) * HalfView(point.z), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / ScreenScale()); }

Ray Camera::ScreenRay(Vec2 point) const {
  // The ray starts on the near plane, so distances along it count from there and not from the
  // camera.
  const Vec3 origin = ScreenToWorld({point, nearPlane});
  return {origin, Direction(ScreenToWorld({point, farPlane}) - origin)};
}

Mat4 Camera::ViewProjection() const {
  const Quat back = glm::conjugate(GetNode().Rotation());
  const Vec2 half = HalfView(nearPlane);
  const Mat4 projection = viewHeight > 0 ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  // The inverse of the node's position and rotation; its scale plays no part.
  return projection * Compose(back * -Position(), back, Vec3(1));
}

}  // namespace ink

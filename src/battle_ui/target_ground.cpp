/*
 * Casts a ray from the main camera through the pointer to the ground, and builds both the aim mark
 * and the landing point on that one lookup. Time stands still from the first AimFrame until a
 * release hits the ground.
 */
#include "battle_ui/target_ground.h"

#include "battle_ui/main_canvas.h"
#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/rect.h"
#include "platform/scene/time.h"

namespace ink {

std::optional<Vec3> GroundUnderPointer() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const std::optional<RayHit> hit =
      Raycast(camera->ScreenRay(Input::Pointer()), kTargetRayLength, LayerNamed("Ground"));
  if (!hit) return std::nullopt;
  return hit->point;
}

std::optional<Vec3> ReleasedOnGround() {
  if (!Input::Released()) return std::nullopt;
  return GroundUnderPointer();
}

void FollowFinger(Node& aim) {
  const std::optional<Vec3> point = Input::Held() ? GroundUnderPointer() : std::nullopt;
  aim.SetActive(point.has_value());
  if (!point) return;
  const Vec2 place = MainCanvas::Instance()->UIPosSetMainCanvas(*point, false);
  aim.GetRect().SetAnchoredPosition(place);
}

std::optional<Vec3> AimFrame(bool exited, Node* aim) {
  if (exited) return std::nullopt;
  // An exit returns before this line, so a time scale set by its handler is not overwritten. A
  // release off the ground keeps the scale at 0, and aiming goes on.
  Time::SetScale(0);
  if (aim != nullptr) FollowFinger(*aim);
  const std::optional<Vec3> point = ReleasedOnGround();
  if (point) Time::SetScale(1);
  return point;
}

}  // namespace ink

#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace ink {

/// Draws the nodes of some layers as seen along its node's forward axis, over the whole screen.
///
/// Viewport points run from (0, 0) at the lower left to (1, 1); screen points are pixels from the same corner. The z
/// of either is the distance in front of the camera.
class Camera : public Component {
 public:
  /// The running camera that is marked `isMain`, or null.
  static Camera* Main();
  /// The running cameras in the order in which they draw.
  static std::vector<Camera*> All();

  bool isMain = false;
  /// Cameras draw from the lowest order up, each over the ones before.
  int order = 0;
  Layers layers = kDefaultLayer;
  /// Without one, what earlier cameras drew shows through.
  std::optional<Color> background;
  float fieldOfView = 60;  ///< degrees, bottom to top
  /// Above 0 the camera is orthographic and sees this many world units from bottom to top.
  float viewHeight = 0;
  float nearPlane = 1;
  float farPlane = 1000;

  /// Emitted each time the camera has drawn its world, for canvases to add what lies over it.
  Signal<DrawList&> onOverlay;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenRay(Vec2 point) const;
  /// From world space to the GPU's clip space.
  Mat4 ViewProjection() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// Half the width and height of what is seen at a distance.
  Vec2 HalfView(float distance) const;
};

}  // namespace ink

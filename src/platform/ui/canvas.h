// Screen points are pixels from the lower left corner. Within a canvas, children are drawn over their parent and later
// siblings over earlier ones; the pointer meets them in the opposite order.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/rect.h"
#include "platform/ui/appearance.h"

namespace ink {

class Camera;

/// The root of a tree of interface nodes: it covers the screen, 750 units wide, in front of its camera.
///
/// A canvas inside another shares that one's camera and only sets its own sort order. A root canvas that is given no
/// camera is an overlay: it brings its own, which draws after all others.
class Canvas : public Component {
 public:
  static constexpr Vec2 kDesignSize{750, 1334};
  /// The height of an interface camera's view in world units.
  static constexpr float kViewHeight = 10;

  explicit Canvas(Camera* camera = nullptr, int sortOrder = 0);

  /// Among the canvases of one camera, a higher order lies on top.
  int sortOrder;
  float cameraDistance = 100;

  /// The outermost canvas at or above the node, or null.
  static Canvas* RootOf(const Node& node);
  static float PixelsPerUnit();
  /// The point of the node's own space that lies under a screen point; nothing outside a canvas.
  static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
  /// The pixels that the node's rectangle covers.
  static Area ScreenArea(Node& node);

  /// Null while the canvas has no camera to draw it.
  Camera* GetCamera() const;
  /// For a root canvas and a node inside it.
  Projection Project(const Node& node) const;
  /// Follows the screen's size and the camera's place.
  void Fit();

  void OnWake() override { Fit(); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Camera> camera;
  bool isOverlay;
};

/// While it is disabled, the canvas on its node is deaf to the pointer, and so are inner ones without one of their own.
class Raycaster : public Component {};

/// Fades a node with all below it, or shuts them off from the pointer.
class CanvasGroup : public Component, public AppearanceModifier {
 public:
  /// When false, the controls inside are still hit but do nothing.
  bool interactable = true;
  /// When false, the pointer passes through.
  bool blocksRaycasts = true;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  void Modify(Appearance& appearance) const override {
    appearance.tint.a *= alpha;
    appearance.takesRays = appearance.takesRays && blocksRaycasts;
  }

 private:
  float alpha = 1;
};

}  // namespace ink

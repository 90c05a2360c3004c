#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace ink {

class Template;

/// An arrow at the screen's edge toward a point of the world that is out of sight. Every copy shares one arrow, made
/// from the template and under the canvas of the first copy that woke; it points where the pointer is.
class DrawArrowForOutOfSight : public Component {
 public:
  // Set by the template.
  const Template* arrow = nullptr;
  Ref<Node> root;  ///< the canvas that the arrow goes under

  /// Hides the arrow while the point is on screen; otherwise puts it (made if there is none) on the edge toward it.
  static Ref<Node> DrawArrow(Ref<Node> arrowObject, Vec3 worldPosition);
  /// Where the way from the screen's middle toward a point leaves a screen of that size.
  static Vec2 CalculateIntersectionByPerimeter(float x, float y, float width, float height);
  static bool CheckInView(float x, float y, float width, float height);
  static bool SetArrowColor(const Ref<Node>& arrowObject, Color color);

  void OnWake() override;
  void OnPhysicsStep() override;
};

/// Sits on a tank and does nothing; its sound comes from the unit.
class TankAudio : public Component {};

}  // namespace ink

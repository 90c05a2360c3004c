#pragma once

#include "platform/scene/node.h"

namespace ink {

/// An aircraft's straight flight across the field, through the origin.
struct AirPass {
  static constexpr float kHeight = 30;
  /// Stands in for an aim point's z of 0, which gives no direction.
  static constexpr float kLeastZ = 0.1F;

  static AirPass Over(Vec3 aim);
  static AirPass Anywhere();

  void Begin(Node& aircraft) const;
  /// Flies a frame at `speed` passes a second; true once the pass has ended.
  bool Fly(Node& aircraft, float speed) const;

  Vec3 startPoint;
  Vec3 endPoint;
};

}  // namespace ink

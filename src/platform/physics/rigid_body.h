#pragma once

#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace ink {

/// Carries its node along in free fall. It meets nothing on the way.
class RigidBody : public Component {
 public:
  Vec3 velocity;
  Vec3 gravity{0, -9.81F, 0};

  void OnPhysicsStep() override {
    velocity += gravity * Time::kPhysicsStep;
    GetNode().Move(velocity * Time::kPhysicsStep);
  }
};

}  // namespace ink

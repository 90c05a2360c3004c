// What the two targeting pop-ups share: the frozen fight, the tap on the ground and the mark where it will land.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace ink {

/// World units that the targeting ray reaches from the camera.
inline constexpr float kTargetRayLength = 1000;

/// The point of the ground under the pointer, seen through the main camera; empty off the ground.
std::optional<Vec3> GroundUnderPointer();
/// Where the pointer was released on the ground in this frame; empty otherwise.
std::optional<Vec3> ReleasedOnGround();
/// Puts the aim mark, a child of a full-screen pop-up, over the ground under the finger while it is down.
void FollowFinger(Node& aim);
/// One frame of aiming: keeps the fight frozen and the mark under the finger, and answers the point of the ground where
/// the finger was released, with the fight running again. Nothing once the aim was exited, whose button's handler runs
/// earlier in the same frame.
std::optional<Vec3> AimFrame(bool exited, Node* aim);

}  // namespace ink

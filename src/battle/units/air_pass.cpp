/*
 * Builds straight flights through the origin and moves an aircraft along them. Begin places it at
 * the start, then Fly runs each frame until it returns true.
 */
#include "battle/units/air_pass.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace ink {

namespace {

constexpr float kHalfLength = 150;

AirPass From(float x, float z) { return {{x, AirPass::kHeight, z}, {-x, AirPass::kHeight, -z}}; }

}  // namespace

AirPass AirPass::Over(Vec3 aim) {
  // Aim x 30, z 40 gives slope 0.75 and depth 120, so the pass runs from (-90, -120) to (90, 120).
  const float slope = aim.x / (aim.z != 0 ? aim.z : kLeastZ);
  const float depth = kHalfLength / std::hypot(slope, 1.F);
  return From(-slope * depth, -depth);
}

AirPass AirPass::Anywhere() {
  const auto z = static_cast<float>(Random::Shared().Int(-100, 100));
  // Keeping z within 100 keeps the root real: z 90 gives x 120.
  return From(std::sqrt(Square(kHalfLength) - Square(z)), z);
}

void AirPass::Begin(Node& aircraft) const {
  aircraft.SetPosition(startPoint);
  aircraft.SetRotation(Blend(aircraft.Rotation(), HeadingRotation(endPoint - startPoint), 0.2F));
}

bool AirPass::Fly(Node& aircraft, float speed) const {
  constexpr float kArrived = 40;  // a squared distance
  const Vec3 disPoint = endPoint - startPoint;
  aircraft.SetRotation(Blend(aircraft.Rotation(), HeadingRotation(disPoint), 0.02F));
  aircraft.Move(disPoint * (speed * Time::Delta()));
  return SquaredDistance(aircraft.Position(), endPoint) < kArrived;
}

}  // namespace ink

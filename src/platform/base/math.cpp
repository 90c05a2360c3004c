/*
 * Builds, blends and takes apart rotations as Euler angles, quaternions and matrices, following
 * the axis and angle conventions of the header.
 */
#include "platform/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace ink {

// The remainder goes to the nearest multiple of 360: from 350 to 10 is -340, which becomes 20.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.F); }

Quat AxisRotation(Vec3 unitAxis, float degrees) { return glm::angleAxis(Radians(degrees), unitAxis); }

Quat EulerRotation(Vec3 degrees) {
  // The rightmost factor acts first, which gives the order z, x, y that EulerAngles undoes.
  return AxisRotation(kUp, degrees.y) * AxisRotation(kRight, degrees.x) * AxisRotation(kForward, degrees.z);
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 angles{std::atan2(-axes[2].y, level), 0, 0};
  if (level > 1e-4F) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Facing straight up or down, y and z turn about the same axis.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const auto wrap = [](float radians) {
    const float degrees = Degrees(radians);
    // Rounding noise just below zero becomes 0 instead of nearly 360, while -90 becomes 270.
    return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.F);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat HeadingRotation(Vec3 direction) {
  // The half-angle form: every unit asks for this in every frame, and it needs no trigonometry.
  const float length = std::sqrt(Square(direction.x) + Square(direction.z));
  if (length < 1e-15F) return {1, 0, 0, 0};
  // `cosine` and `direction.x` are in proportion to the cosine and sine of half the heading.
  // Direction (1, 0, 0) gives 0.707 for both, a quarter turn about y.
  const float cosine = length + direction.z;
  const float norm = std::sqrt(Square(cosine) + Square(direction.x));
  // Straight backwards both terms vanish, so the half turn is given outright.
  if (norm < 1e-6F * length) return {0, 0, 1, 0};
  return {cosine / norm, 0, direction.x / norm, 0};
}

Quat LookRotation(Vec3 direction) {
  const float pitch = std::atan2(-direction.y, std::sqrt(Square(direction.x) + Square(direction.z)));
  return HeadingRotation(direction) * glm::angleAxis(pitch, kRight);
}

Quat Blend(const Quat& from, const Quat& to, float share) {
  // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
  // product takes the shorter way.
  return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace ink

// Space is left-handed: x right, y up, z forward. Angles are degrees, applied about z, then x, then y.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ink {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Square(float value) { return value * value; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.F, 1.F); }

template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

inline float SquaredLength(Vec3 vector) { return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z; }
inline float SquaredDistance(Vec3 from, Vec3 to) { return SquaredLength(to - from); }

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Direction(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : Vector(0);
}

/// The signed turn from one angle to another by the shorter way, in -180..180.
float AngleBetween(float from, float to);

Quat AxisRotation(Vec3 unitAxis, float degrees);
Quat EulerRotation(Vec3 degrees);
/// The angles of a rotation, each in 0..360.
Vec3 EulerAngles(const Quat& rotation);
/// The upright rotation that points the forward axis along `direction`.
Quat LookRotation(Vec3 direction);
/// The rotation about the up axis alone that faces along `direction`.
Quat HeadingRotation(Vec3 direction);
/// Turns `share` of the shorter way from one rotation to another.
Quat Blend(const Quat& from, const Quat& to, float share);

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

/// An axis-aligned rectangle.
struct Area {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Area&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace ink

#pragma once

#include <vector>

#include "platform/base/math.h"

namespace ink {

class Collider;

/// A point's place on the ground: its x and z.
inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// How far each point of the ground is from the nearest obstacle (negative inside one), sampled once per world unit
/// over a square round the origin. It answers in a few nanoseconds what agents ask in every frame.
class ClearanceField {
 public:
  /// Anything farther from an obstacle, or outside the square, reads as this.
  static constexpr float kOpen = 6;

  explicit ClearanceField(int side = 0);
  void Add(const Collider& obstacle);

  int Side() const { return side; }
  float At(Vec2 point) const;
  /// The point, moved straight out of any obstacle until it has this much room.
  Vec2 PushedOut(Vec2 point, float room) const;
  bool IsClear(Vec2 from, Vec2 to, float room) const;
  /// The first point with that much room on the way from one point to another; `to` when there is none.
  Vec2 FirstClearPoint(Vec2 from, Vec2 to, float room) const;

 private:
  int side;
  std::vector<float> samples;  ///< side + 1 rows of side + 1
};

}  // namespace ink

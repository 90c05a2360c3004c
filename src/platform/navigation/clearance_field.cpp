/*
 * Keeps a grid of signed distances to obstacles and answers questions about room from it. Add
 * lowers the samples round an obstacle, At blends the four samples round a point, and the other
 * queries are built on At. World coordinates become grid coordinates by adding half the side.
 */
#include "platform/navigation/clearance_field.h"

#include "platform/physics/collider.h"

namespace ink {
namespace {

// The walks along a line move on by at least this or half of it, so they end even where the
// clearance hardly differs from the room.
constexpr float kShortestStride = 0.5F;

}  // namespace

// With side 0 the square is empty, and At answers kOpen everywhere.
ClearanceField::ClearanceField(int side)
    : side(side), samples(static_cast<std::size_t>(side + 1) * (side + 1), kOpen) {}

void ClearanceField::Add(const Collider& obstacle) {
  const Node& node = obstacle.GetNode();
  const Vec2 center = OnGround(node.ToWorld(obstacle.center));
  const Vec2 half = OnGround(glm::abs(obstacle.size * node.Scale())) / 2.F;
  const Vec2 along = Direction(OnGround(node.Forward()));
  // Signed distance from the obstacle's edge. A cylinder takes half.x as its radius. For a box the
  // offset is turned into the box's own axes: with half (2, 1), a local offset of (5, 5) is (3, 4)
  // beyond, so 5 away, while the centre gives -1.
  const auto distance = [&](Vec2 offset) {
    if (obstacle.shape == Collider::Shape::Cylinder) return glm::length(offset) - half.x;
    const Vec2 beyond = glm::abs(Vec2(offset.x * along.y - offset.y * along.x, glm::dot(offset, along))) - half;
    return glm::length(glm::max(beyond, 0.F)) + std::min(std::max(beyond.x, beyond.y), 0.F);
  };

  const Vec2 gridCenter = center + static_cast<float>(side) / 2;
  // Farther out than this the distance is at least kOpen and could not lower a sample.
  const float reach = glm::length(half) + kOpen;
  const IVec2 first = glm::max(IVec2(gridCenter - reach), 0);
  const IVec2 last = glm::min(IVec2(gridCenter + reach) + 1, side);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      float& sample = samples[row * (side + 1) + column];
      // Taking the minimum lets obstacles overlap and be added in any order.
      sample = std::min(sample, distance(Vec2(column, row) - gridCenter));
    }
  }
}

float ClearanceField::At(Vec2 point) const {
  const auto extent = static_cast<float>(side);
  const Vec2 grid = point + extent / 2;
  // Written as a negation so that NaN also reads as open. The strict upper bound keeps the next
  // row and column inside the grid.
  if (!(grid.x >= 0 && grid.y >= 0 && grid.x < extent && grid.y < extent)) return kOpen;
  const IVec2 cell(grid);
  const Vec2 within = grid - Vec2(cell);
  const float* low = &samples[cell.y * (side + 1) + cell.x];
  const float* high = low + side + 1;
  return Lerp(Lerp(low[0], low[1], within.x), Lerp(high[0], high[1], within.x), within.y);
}

// Moves up the slope of the clearance, by at most half a unit a call: a point that lacks 1.6 moves
// 0.5, and Crowd::Step repeats the push frame by frame.
Vec2 ClearanceField::PushedOut(Vec2 point, float room) const {
  constexpr float kLongestPush = 0.5F;
  constexpr Vec2 kAcross{0.4F, 0};
  constexpr Vec2 kAlong{0, 0.4F};
  const float lack = room - At(point);
  if (lack <= 0) return point;
  const Vec2 slope{At(point + kAcross) - At(point - kAcross), At(point + kAlong) - At(point - kAlong)};
  // The very middle of an obstacle has no slope; any way out will do there.
  const Vec2 outward = Direction(slope + Vec2(1e-3F, 0));
  return point + outward * std::min(lack, kLongestPush);
}

bool ClearanceField::IsClear(Vec2 from, Vec2 to, float room) const {
  const float length = glm::distance(from, to);
  const Vec2 direction = Direction(to - from);
  float walked = kShortestStride;
  while (walked < length) {
    const float spare = At(from + direction * walked) - room;
    if (spare < 0) return false;
    // Clearance changes by no more than the distance walked, so with 6 clear and a room of 1 the
    // next 5 units need no look.
    walked += std::max(spare, kShortestStride);
  }
  return true;
}

Vec2 ClearanceField::FirstClearPoint(Vec2 from, Vec2 to, float room) const {
  const float length = glm::distance(from, to);
  const Vec2 direction = Direction(to - from);
  float walked = 0;
  while (walked < length) {
    const float lack = room - At(from + direction * walked);
    if (lack <= 0) return from + direction * walked;
    // The same reasoning from within: a point that lacks 2 cannot gain enough room in less than 2
    // units.
    walked += std::max(lack, kShortestStride / 2);
  }
  return to;
}

}  // namespace ink

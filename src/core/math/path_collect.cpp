/*
 * Tests points and segments in the x-y plane and smooths long paths. WorldPath moves a local path
 * into world space and, when smoothing is on, passes it to CalBesizer, which calls CatmulRom for
 * each pair of neighbours along with the points on either side.
 */
#include "core/math/path_collect.h"

namespace ink {
namespace {

float Cross(Vec3 a, Vec3 b) { return a.x * b.y - a.y * b.x; }

bool IsBetween(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

bool PathCollect::IsInPolygon(Vec3 point, const Points& polygon) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec3& a = polygon[i];
    const Vec3& b = polygon[(i + 1) % polygon.size()];
    // A corner exactly at the point's height counts as below, so two edges that meet there are not
    // both counted by mistake. Level edges are skipped too, which keeps the division below from
    // being by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

Vec3 PathCollect::FindIntersection(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) {
  const Vec3 a = aEnd - aStart;
  const Vec3 b = bEnd - bStart;
  const float turn = Cross(a, b);
  if (turn == 0) return Vec3(0);
  // Crossing with the other direction leaves one unknown. For (0,0)-(2,2) and (0,2)-(2,0), both
  // shares are -4 / -8 = 0.5, which meets at (1,1).
  const float alongA = Cross(bStart - aStart, b) / turn;
  const float alongB = Cross(bStart - aStart, a) / turn;
  if (!IsBetween(alongA, 0, 1) || !IsBetween(alongB, 0, 1)) return Vec3(0);
  return {Vec2(aStart + a * alongA), 0};
}

bool PathCollect::IsInsideLine(Vec3 start, Vec3 end, float x, float y) {
  return IsBetween(x, start.x, end.x) && IsBetween(y, start.y, end.y);
}

PathCollect::Points PathCollect::CalBesizer(const Points& points) {
  constexpr std::size_t kFewestPoints = 100;
  constexpr int kStepsPerSegment = 10;
  constexpr Vec3 kNudge{-0.0001F, 0, 0};  // keeps the made-up outer points from coinciding with the ends
  if (points.size() < kFewestPoints) return points;

  Points spline;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 before = i > 0 ? points[i - 1] : points.front() + kNudge;
    const Vec3 after = i + 2 < points.size() ? points[i + 2] : points.back() + kNudge;
    // Each run stops short of its second point because the next run starts there. 100 points
    // without repeats become 990, ten for each of the 99 gaps.
    CatmulRom(spline, before, points[i], points[i + 1], after, kStepsPerSegment);
  }
  return spline;
}

void PathCollect::CatmulRom(Points& spline, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int amountOfPoints) {
  const float t1 = GetT(0, p0, p1);
  const float t2 = GetT(t1, p1, p2);
  const float t3 = GetT(t2, p2, p3);
  // Equal neighbours span no knots, and going on would divide by zero.
  if (t2 <= t1) return;

  for (int step = 0; step < amountOfPoints; ++step) {
    const float t = Lerp(t1, t2, static_cast<float>(step) / static_cast<float>(amountOfPoints));
    const auto mix = [t](Vec3 from, Vec3 to, float start, float end) {
      return Lerp(from, to, (t - start) / (end - start));
    };
    const Vec3 middle = mix(p1, p2, t1, t2);
    // Blends the three lines between neighbouring points in pairs, then blends the two results
    // across the middle span. At step 0 this gives p1 itself.
    const Vec3 point = mix(mix(mix(p0, p1, 0, t1), middle, 0, t2), mix(middle, mix(p2, p3, t2, t3), t1, t3), t1, t2);
    // When p0 equals p1, or p2 equals p3, an outer span is zero and the mix can turn into
    // not-a-number.
    spline.push_back(std::isnan(point.z) ? p3 : point);
  }
}

PathCollect::Points PathCollect::WorldPath() const {
  if (!isLocalPosition || m_Path.empty()) return m_Path;
  Points points;
  for (const Vec3& point : m_Path) points.push_back(GetNode().ToWorld(point));
  if (!isBesizer) return points;
  // Repeating the first point gives the spline a stretch back to the start; a path that is not
  // smoothed is returned without it.
  if (isClosed) points.push_back(points.front());
  return CalBesizer(points);
}

}  // namespace ink

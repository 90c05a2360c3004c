#include "core/math/math_tools.h"
#include "core/math/parabola_path.h"
#include "core/math/path_collect.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using GeometryTest = EngineTest;

TEST_F(GeometryTest, AnArcPeaksAboveItsHigherEndAndLandsOnTarget) {
  ParabolaPath path({0, 3, 0}, {10, 1, 20}, 5, -50);
  EXPECT_NEAR(path.Top().y, 8, 1e-4);
  EXPECT_LT(glm::distance(path.GetPosition(path.TotalTime() - 1e-4F), path.End()), 0.01F);
  path.isClampStartEnd = true;
  path.SetTime(99);
  EXPECT_EQ(path.Time(), path.TotalTime());
}

TEST_F(GeometryTest, AFlatShotBetweenEqualHeightsArrivesAtOnce) {
  const ParabolaPath path({0, 1, 0}, {10, 1, 0}, 0, -50);
  EXPECT_EQ(path.TotalTime(), 0);
  EXPECT_EQ(path.Position(), path.End());
  EXPECT_EQ(path.VelocityStart(), Vec3(0));
}

TEST_F(GeometryTest, CirclesAndSegments) {
  const Vec3 center{1, 2, 3};
  const Vec3 point = MathTools::CalculationRadianPoint(center, 25);
  EXPECT_NEAR(glm::distance(point, center), 25, 1e-4);
  EXPECT_EQ(point.y, center.y);
  EXPECT_TRUE(MathTools::CalculationRadian(0, {}, 1).empty());
  EXPECT_NEAR(MathTools::CalculationRadian(4, {0, 1}, 2).front().y, 3, 1e-5);

  EXPECT_FLOAT_EQ(MathTools::pointToLine({0, 0, 0}, {10, 0, 0}, {5, 0, 2}), 2);
  EXPECT_FLOAT_EQ(MathTools::pointToLine({0, 0, 0}, {10, 0, 0}, {13, 4, 0}), 5);
  EXPECT_FLOAT_EQ(MathTools::pointToLine({0, 0, 0}, {0, 0, 0}, {3, 4, 0}), 5);

  EXPECT_EQ(PathCollect::FindIntersection({2, 0, 0}, {2, 4, 0}, {0, 0, 0}, {4, 4, 0}), Vec3(2, 2, 0));
  EXPECT_EQ(PathCollect::FindIntersection({2, 3, 0}, {2, 4, 0}, {0, 0, 0}, {4, 4, 0}), Vec3(0));
  const PathCollect::Points notched{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 1, 0}, {0, 4, 0}};
  EXPECT_TRUE(PathCollect::IsInPolygon({0.5F, 2, 0}, notched));
  EXPECT_FALSE(PathCollect::IsInPolygon({2, 2, 0}, notched));
}

TEST_F(GeometryTest, ASmoothedPathPassesThroughItsPointsInTheWorld) {
  const Vec3 offset{0, 0, 7};
  PathCollect& path = Node::Create("path").Add<PathCollect>();
  path.GetNode().SetPosition(offset);
  path.isBesizer = true;
  for (int i = 0; i < 100; ++i) path.m_Path.emplace_back(i, i % 2, 0);

  const PathCollect::Points spline = path.WorldPath();
  ASSERT_EQ(spline.size(), 990U);
  for (std::size_t i = 0; i < 99; ++i) EXPECT_LT(glm::distance(spline[i * 10], path.m_Path[i] + offset), 1e-3F) << i;
}

}  // namespace
}  // namespace ink

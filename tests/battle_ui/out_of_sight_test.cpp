/*
 * Checks the screen-edge point for an arrow towards an off-screen target, along with the in-view
 * and arrow-colour helpers, using plain numbers and no scene.
 */
#include <gtest/gtest.h>

#include "battle_ui/draw_arrow_for_out_of_sight.h"

namespace ink {
namespace {

TEST(DrawArrowForOutOfSightTest, TheArrowSitsWhereTheWayFromTheMiddleLeavesTheScreen) {
  constexpr float kWidth = 750;
  constexpr float kHeight = 1334;
  struct Case {
    const char* name;
    Vec2 point;
    Vec2 edge;
  };
  // The target's angle is turned into a length along the perimeter: for the steep case 5.71
  // degrees of 360, times 4168, is 66.1 past the top middle, so x is 375 + 66.1 = 441.1.
  const Case cases[] = {
      {"right", {2 * kWidth, kHeight / 2}, {kWidth, kHeight / 2}},
      {"above", {kWidth / 2, 2 * kHeight}, {kWidth / 2, kHeight}},
      {"below", {kWidth / 2, -kHeight}, {kWidth / 2, 0}},
      // Off the axes the arrow goes by the share of the perimeter that the angle gives, not by the exact crossing.
      {"steeply up and to the right", {kWidth / 2 + 100, kHeight / 2 + 1000}, {441.1F, kHeight}},
      {"left, just below the middle", {-kWidth, kHeight / 2 - 1}, {0, 666.4F}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Vec2 edge =
        DrawArrowForOutOfSight::CalculateIntersectionByPerimeter(each.point.x, each.point.y, kWidth, kHeight);
    EXPECT_NEAR(edge.x, each.edge.x, 0.5F);
    EXPECT_NEAR(edge.y, each.edge.y, 0.5F);
  }
  EXPECT_TRUE(DrawArrowForOutOfSight::CheckInView(1, 1, kWidth, kHeight));
  // A point on the border itself, here x = 0, already counts as out of view.
  EXPECT_FALSE(DrawArrowForOutOfSight::CheckInView(0, 1, kWidth, kHeight));
  EXPECT_FALSE(DrawArrowForOutOfSight::SetArrowColor(nullptr, kWhite));
}

}  // namespace
}  // namespace ink

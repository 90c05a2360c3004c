/*
 * Checks what the player sees at the edges of a fight: the marker that points to a leader off the
 * screen, the segment crossing it offers as a static function, and the camera's field of view and
 * turning. The marker test works on the fixture's battlefield, while the camera test boots a game
 * of its own for each screen size.
 */
#include "battle/entity_factory.h"
#include "battle/units/enemy_entity.h"
#include "battle_ui/enemy_pos_tip.h"
#include "battle_ui/fight_ui.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/rect.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

/// The point of the ground that the main camera shows at a point of its viewport.
Vec3 GroundAt(Vec2 viewport) {
  const Ray ray = Camera::Main()->ScreenRay(viewport * Vec2(Screen::Instance().size));
  // Solves for the height 0: from 30 up with a slope of -0.6, the ray meets the ground at a
  // distance of 50. The ray must not run level, or this divides by zero.
  return ray.At(-ray.origin.y / ray.direction.y);
}

TEST_F(BattleUiTest, ALeadersMarkerKeepsToTheEdgeTowardIt) {
  struct Case {
    const char* name;
    Vec2 viewport;  ///< where the leader is
    Vec2 marker;    ///< a coordinate that the clamp must give; NaN where any will do
  };
  // NaN marks a coordinate that is not checked. It must be tested with isnan, since NaN equals
  // nothing, itself included.
  constexpr float kAny = std::numeric_limits<float>::quiet_NaN();
  // The arrow box fills the 750 x 1334 canvas: 15 units from the sides, 135 from the bottom and 15 from the top.
  const std::vector<Case> cases{
      {"just beyond the right edge", {1.1F, 0.5F}, {360, kAny}},
      {"beyond the left edge", {-0.3F, 0.5F}, {-360, kAny}},
      {"below the screen", {0.5F, -0.4F}, {kAny, -532}},
      {"above it", {0.5F, 1.3F}, {kAny, 652}},
  };
  canvas.fightUI->SetActive(true);
  Node& enemies = Node::Create("enemies");
  for (const Case& where : cases) {
    SCOPED_TRACE(where.name);
    Node& node = EntityFactory::Instance().Create(Enums::EntityType::EFire, 5001, enemies, 1);
    auto& leader = node.Require<EnemyEntity>();
    // Disabled so that the leader stays at the point it is given.
    leader.SetEnabled(false);
    node.SetPosition(GroundAt(where.viewport));
    auto& marker = canvas.MakeLeaderArrow(leader).Require<EnemyPosTip>();
    driver.Frames(2);
    // The position counts from the canvas centre, so the limits are 375 - 15 = 360 at the sides,
    // -667 + 135 = -532 below and 667 - 15 = 652 above.
    const Vec2 at = marker.GetRect().AnchoredPosition();
    if (!std::isnan(where.marker.x)) {
      EXPECT_NEAR(at.x, where.marker.x, 0.5F);
    }
    if (!std::isnan(where.marker.y)) {
      EXPECT_NEAR(at.y, where.marker.y, 0.5F);
    }
    EXPECT_TRUE(marker.GetNode().Child(0).IsActive());

    // Death alone must hide the marker, while the leader's node still exists.
    leader.SetStateType(Enums::EntityState::Dead);
    driver.Frames(1);
    EXPECT_FALSE(marker.IsActive());
    node.Destroy();
  }
  canvas.ClearArrowBox();
  driver.Frames(1);
  EXPECT_EQ(canvas.fightUI->arrowBox->ChildCount(), 0);
}

TEST(EnemyPosTip, SegmentsCrossWithinBothEndsIncluded) {
  struct Case {
    Vec2 a1, a2, b1, b2;
    std::optional<Vec2> crossing;
  };
  // In the second case the lines would meet at x = 1.05, but the first segment ends at 0.9. The
  // fourth meets at a shared end, which counts, and the last pair is parallel.
  const std::vector<Case> cases{
      {{0.5F, 0.5F}, {1.5F, 0.5F}, {1.05F, -0.05F}, {1.05F, 1.05F}, Vec2(1.05F, 0.5F)},
      {{0.5F, 0.5F}, {0.9F, 0.5F}, {1.05F, -0.05F}, {1.05F, 1.05F}, std::nullopt},
      {{0, 0}, {1, 1}, {0, 1}, {1, 0}, Vec2(0.5F, 0.5F)},
      {{0, 0}, {1, 1}, {1, 1}, {2, 0}, Vec2(1, 1)},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, std::nullopt},
  };
  for (const Case& each : cases) {
    const std::optional<Vec3> found = EnemyPosTip::GetIntersection(each.a1, each.a2, each.b1, each.b2);
    ASSERT_EQ(found.has_value(), each.crossing.has_value());
    if (found) {
      EXPECT_NEAR(glm::distance(Vec2(*found), *each.crossing), 0, 1e-5F);
    }
  }
}

TEST(CamCtr, ATallScreenNarrowsTheViewAndADragTurnsTheField) {
  // Heights of 2.1 and 2 times the width give 46 and 42 degrees.
  for (const auto& [size, fieldOfView] : {std::pair{IVec2(1000, 2100), 46.F}, std::pair{IVec2(1000, 2000), 42.F}}) {
    Driver::Options options;
    options.launch.size = size;
    Driver driver(options);
    FinishLessons();
    driver.Boot();
    Camera& camera = *Camera::Main();
    EXPECT_FLOAT_EQ(camera.fieldOfView, fieldOfView);
    const auto heading = [&camera] {
      const Vec3 eye = camera.GetNode().Position();
      // The angle of the camera around the vertical axis through the origin.
      return glm::degrees(std::atan2(eye.x, eye.z));
    };
    const float before = heading();
    const float width = static_cast<float>(size.x);
    const float middle = static_cast<float>(size.y) * 0.55F;
    // The drag covers half the width, 500 pixels here, and turns the view by 25 degrees; the
    // direction is left open.
    driver.Drag({width * 0.25F, middle}, {width * 0.75F, middle});
    EXPECT_NEAR(std::abs(heading() - before), 25, 0.5F);
  }
}

}  // namespace
}  // namespace ink

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/units/soldiers_entity.h"
#include "content/maps/map_plan.h"
#include "home/home_ui.h"
#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/render/render_texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

// Before the headquarters, clear of its footprint, where nothing stops a stroke.
const Vec3 kStart = content::FieldPoint({-6, -20});
const Vec3 kAlong = content::FieldPoint({1, 0});

struct StrokeCase {
  const char* name;
  std::vector<float> finger;    ///< how far along the finger is, frame after frame
  std::vector<float> expected;  ///< how far along the troops stand
};

TEST_F(BattleUiTest, TroopsOfAStrokeStandNineTenthsOfTwoSpacingsApart) {
  const std::vector<StrokeCase> cases{
      {"five units in one frame place one troop 3.6 on", {5}, {0, 3.6F}},
      {"the finger must pass 3.6 from the last troop", {5, 6, 7}, {0, 3.6F}},
      {"one more length places the next", {5, 9}, {0, 3.6F, 7.2F}},
      {"small steps add up", {1, 2, 3, 4}, {0, 3.6F}},
      {"a long sweep places several in one frame", {12}, {0, 3.6F, 7.2F, 10.8F}},
  };
  for (const StrokeCase& stroke : cases) {
    SCOPED_TRACE(stroke.name);
    HoldRifleman();
    canvas.Gap = 2;
    canvas.RestInk = 1000;
    Press(kStart);
    for (const float along : stroke.finger) Move(kStart + kAlong * along);
    std::vector<float> placed;
    for (const Vec3& point : canvas.dotList) {
      EXPECT_FLOAT_EQ(point.y, 0.25F);
      placed.push_back(glm::dot(Vec3(point.x, 0, point.z) - kStart, kAlong));
    }
    ASSERT_EQ(placed.size(), stroke.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_NEAR(placed[i], stroke.expected[i], 0.02F);
    Release();
    EXPECT_TRUE(canvas.dotList.empty());
  }
}

TEST_F(BattleUiTest, TheFirstTroopDropsFromHigherThanTheRest) {
  HoldRifleman();
  canvas.Gap = 2;
  Press(kStart);
  ASSERT_EQ(TroopCount(), 1);
  EXPECT_NEAR(EntityManager::Instance().soldiersEntityList[0]->Position().y, 6.25F, 0.01F);
  Move(kStart + kAlong * 5.F);
  ASSERT_EQ(TroopCount(), 2);
  // Three above a point of the line from the first point, at height 0.25, to the finger on the ground.
  const float later = EntityManager::Instance().soldiersEntityList[1]->Position().y;
  EXPECT_GT(later, 3);
  EXPECT_LT(later, 3.25F);
  // The paint lies under the finger, from the first point to the last.
  EXPECT_TRUE(PaintedAt(kStart + kAlong * 2.5F));
  EXPECT_FALSE(PaintedAt(kStart - kAlong * 5.F));
  EXPECT_FALSE(PaintedAt(kStart + kAlong * 2.5F + content::FieldPoint({0, 6})));
}

TEST_F(BattleUiTest, EachTroopIsPaidForAndAStrokeThatRunsDryIsDropped) {
  HoldRifleman();
  canvas.Gap = 2;
  canvas.RestInk = 10;
  canvas.costInk = 4;
  Press(kStart);
  Move(kStart + kAlong * 5.F);
  EXPECT_EQ(TroopCount(), 2);
  EXPECT_FLOAT_EQ(canvas.RestInk, 2);
  EXPECT_EQ(canvas.inkText->text, "2");
  EXPECT_TRUE(Painted());

  Move(kStart + kAlong * 9.F);
  EXPECT_EQ(TroopCount(), 2);
  EXPECT_TRUE(canvas.dotList.empty());
  EXPECT_FALSE(Painted());

  // The next held frame starts again at the finger, without a troop while the ink is short.
  Move(kStart + kAlong * 10.F);
  EXPECT_EQ(canvas.dotList.size(), 1U);
  EXPECT_EQ(TroopCount(), 2);
  EXPECT_FLOAT_EQ(canvas.RestInk, 2);
}

TEST_F(BattleUiTest, TheInkRefillsOnceASecondUpToItsCap) {
  HoldRifleman();
  canvas.InitBtnbox();
  ASSERT_GT(canvas.reInkValue, 0);
  canvas.RestInk = 0;
  canvas.reInkTime = 0;
  driver.Wait(0.95F);
  EXPECT_FLOAT_EQ(canvas.RestInk, 0);
  driver.Wait(0.1F);
  EXPECT_FLOAT_EQ(canvas.RestInk, canvas.reInkValue);

  // Ink given beyond the cap stays until the next tick brings it back to the cap.
  canvas.ReInk(canvas.MaxInk);
  EXPECT_FLOAT_EQ(canvas.RestInk, canvas.MaxInk + canvas.reInkValue);
  driver.Wait(1);
  EXPECT_FLOAT_EQ(canvas.RestInk, canvas.MaxInk);
  EXPECT_FLOAT_EQ(canvas.inkImg->fillAmount, 1);
}

TEST_F(BattleUiTest, TheStrokeIsPaintedOnTheGroundUnderTheFinger) {
  // Where the ground shows a point: its texture coordinate as a ray finds it, on the paint's rows from the far edge.
  const RenderTexture& paint = *ground.material.paint;
  const auto painted = [&paint](Vec3 point) {
    const std::optional<RayHit> hit = Raycast({point + Vec3(0, 10, 0), {0, -1, 0}}, 100, LayerNamed("Ground"));
    EXPECT_TRUE(hit.has_value());
    const Vec2 size(paint.Size());
    return hit && paint.IsPainted(IVec2(hit->uv.x * size.x, size.y - hit->uv.y * size.y));
  };
  const Vec3 across = content::FieldPoint({0, 1});
  for (const Vec3& way : {kAlong, across, glm::normalize(kAlong + across)}) {
    SCOPED_TRACE(testing::Message() << way.x << " " << way.z);
    HoldRifleman();
    canvas.Gap = 2;
    canvas.RestInk = 1000;
    Press(kStart);
    Move(kStart + way * 8.F);
    EXPECT_TRUE(painted(kStart + way * 4.F));
    EXPECT_TRUE(painted(kStart + way * 8.F));
    EXPECT_FALSE(painted(kStart - way * 4.F));
    Release();
  }
}

TEST_F(BattleUiTest, ThePaintGoesWhileThePointerIsOverTheInterfaceOrNoFightRuns) {
  HoldRifleman();
  canvas.Gap = 2;
  Press(kStart);
  Move(kStart + kAlong * 5.F);
  ASSERT_TRUE(Painted());
  Input::PostMove(Canvas::ScreenArea(canvas.homeUI->mapBtn->GetNode()).Center());
  driver.Frames(1);
  EXPECT_FALSE(Painted());
  EXPECT_EQ(TroopCount(), 2);

  Move(kStart + kAlong * 9.F);
  ASSERT_TRUE(Painted());
  FightManager::Instance().isFightStart = false;
  Move(kStart + kAlong * 13.F);
  EXPECT_FALSE(Painted());
  EXPECT_EQ(TroopCount(), 3);
}

}  // namespace
}  // namespace ink

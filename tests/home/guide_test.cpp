/*
 * Puts the guide overlay on a home screen and checks which node receives a touch. The fixture
 * turns a share of a node's rectangle into a screen point and asks the UI system what is hit
 * there, which tells the hole from the swallowing mask. A test starts a step with GuideClick,
 * GuideDialog or a lesson, lets frames pass where the overlay has to catch up, then probes or
 * taps. Overlay, lesson counters and the pause flag are reached through singletons and statics, so
 * one step's state is still there for the next.
 */
#include <gmock/gmock.h>

#include "battle/fight_manager.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/guide/guide_mask.h"
#include "home/home_ui.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

class GuideTest : public BattleUiTest {
 protected:
  // Instance() makes the overlay when there is none, so a check that none exists must go through
  // HaveGuideMask() and not through here.
  static GuideController& Overlay() { return GuideController::Instance(); }
  static GuideMask& Mask() { return *Overlay().guideMask; }
  /// Whether a touch at that share of the node's rectangle is swallowed by the overlay.
  static bool Swallowed(Node& node, Vec2 share) {
    // Share {0.5, 0.5} is the centre, {0, 0.5} the middle of a side, and {0.5, 1.3} lies beyond
    // the rectangle by 30% of its height.
    const Area area = Canvas::ScreenArea(node);
    return UiSystem::Instance().HitAt(area.min + area.Size() * share) == &Mask();
  }
  /// A button of our own on the home screen, with a count of its presses.
  Button& AddSpot(Vec2 position, Vec2 size) {
    Node& spot = home.GetNode().AddChild("spot");
    spot.GetRect().SetSizeDelta(size);
    spot.GetRect().SetAnchoredPosition(position);
    spot.Add<Image>().raycastTarget = true;
    auto& button = spot.Add<Button>();
    button.onClick.Connect(&spot, [this] { ++presses; });
    driver.Frames(1);
    return button;
  }

  HomeUI& home = *canvas.homeUI;
  // Each test gets a new fixture, so the count starts at zero; AddSpot's handler writes to it
  // through the captured this.
  int presses = 0;
};

TEST_F(GuideTest, TheHolePassesTouchesOnlyStrictlyInsideTheFocusedControl) {
  Node& map = home.mapBtn->GetNode();
  Overlay().GuideClick(map, Vec3(0));
  driver.Frames(1);
  Node& zone = *Mask().touchZone;
  EXPECT_EQ(zone.GetRect().Size(), map.GetRect().Size());
  EXPECT_TRUE(FightManager::Instance().isPau);

  struct Case {
    Vec2 share;  ///< of the hole's rectangle
    bool swallowed;
  };
  // Shares of exactly 0 or 1 are swallowed, so the edge belongs to the mask, while {0.03, 0.97}
  // near a corner still passes.
  for (const auto& [share, swallowed] :
       {Case{{0.5F, 0.5F}, false}, Case{{0.03F, 0.97F}, false}, Case{{0, 0.5F}, true}, Case{{1, 0.5F}, true},
        Case{{0.5F, 0}, true}, Case{{0.5F, 1}, true}, Case{{0.5F, 1.3F}, true}}) {
    EXPECT_EQ(Swallowed(zone, share), swallowed) << share.x << ", " << share.y;
  }
  // What passes reaches the real control, not its copy; every other button is out of reach.
  EXPECT_EQ(UiSystem::Instance().PressTargetAt(Canvas::ScreenArea(zone).Center()), &map);
  EXPECT_EQ(Driver::PressPoint(home.eventButton->GetNode()), std::nullopt);

  // A control with no size of its own still gets a hole to press.
  Node& spot = home.GetNode().AddChild("spot");
  spot.GetRect().SetSizeDelta(Vec2(0));
  // No frame runs before the checks below, so the zone has to be placed within the call itself.
  Overlay().GuideClick(spot, Vec3(0));
  EXPECT_EQ(zone.GetRect().Size(), GuideMask::kEmptyZone);
  EXPECT_EQ(zone.Position(), spot.Position());
}

TEST_F(GuideTest, TheCopyAndTheHoleFollowAMovingControl) {
  Node& map = AddSpot({0, 0}, {200, 120}).GetNode();
  Node& copy = Overlay().GuideClick(map, Vec3(0));
  EXPECT_EQ(Overlay().currUI.Get(), &copy);
  EXPECT_EQ(copy.Parent(), &Overlay().GetNode());
  driver.Frames(1);

  // The control moves and grows only after the step has begun, so a copy and a hole placed once at
  // the start would fail here.
  const Vec3 moved{0.4F, -0.7F, 0};
  map.Move(moved);
  map.SetLocalScale(1.2F);
  driver.Frames(2);
  EXPECT_NEAR(glm::distance(copy.Position(), map.Position()), 0, 1e-4F);
  EXPECT_EQ(copy.LocalScale(), map.LocalScale());
  EXPECT_NEAR(glm::distance(Mask().touchZone->Position(), map.Position()), 0, 1e-4F);
  EXPECT_FALSE(Swallowed(map, {0.5F, 0.5F}));
}

TEST_F(GuideTest, ADialogsButtonLeavesAnUnseenOverlayThatSwallowsEveryTouchUntilTheNextStep) {
  Button& spot = AddSpot({0, -200}, {220, 110});
  Overlay().GuideDialog(spot.GetNode(), "Tap here", Vec3(0), {0, 1, 0});
  EXPECT_TRUE(Mask().dialogTran->IsActive());
  EXPECT_EQ(Mask().dialogText->text, "Tap here");
  EXPECT_GT(Mask().dialogTran->Position().y, spot.GetNode().Position().y);

  driver.Tap("spot");
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(Overlay().currUI);
  EXPECT_FALSE(Mask().dialogTran->IsActive());
  EXPECT_FALSE(Mask().chickImage->IsActive());
  EXPECT_FLOAT_EQ(Mask().color.a, 0);
  EXPECT_TRUE(Swallowed(spot.GetNode(), {0.5F, 0.5F}));
  EXPECT_TRUE(Swallowed(home.mapBtn->GetNode(), {0.5F, 0.5F}));
  // A touch near the corner of the screen, away from the spot, must not count as a press either.
  driver.Tap({10, 10});
  EXPECT_EQ(presses, 1);

  // The next step opens a hole again.
  Overlay().GuideClick(spot.GetNode(), Vec3(0));
  driver.Tap("spot");
  EXPECT_EQ(presses, 2);

  // A button whose own handler moves the lesson on keeps the step it asked for.
  Overlay().GuideDialog(spot.GetNode(), "Again", Vec3(0), {0, 1, 0});
  // This handler runs in the same press that ends the dialog step, so ending that step must not
  // wipe the srcUI set here.
  spot.onClick.Connect(&spot.GetNode(), [this] { Overlay().GuideClick(home.mapBtn->GetNode(), Vec3(0)); });
  driver.Tap("spot");
  EXPECT_EQ(Overlay().srcUI.Get(), &home.mapBtn->GetNode());
  EXPECT_FALSE(Swallowed(home.mapBtn->GetNode(), {0.5F, 0.5F}));
}

TEST_F(GuideTest, ThereIsOneOverlayAndClearingItReleasesTheBattle) {
  EXPECT_FALSE(GuideController::HaveGuideMask());
  GuideController& first = Overlay();
  EXPECT_EQ(&Overlay(), &first);
  // A second overlay is made by hand; after a frame one node is left, and it is the first that
  // stays.
  Make("UI/GuideMask", &canvas.GetNode());
  driver.Frames(1);
  EXPECT_EQ(Driver::FindAll("GuideMask").size(), 1U);
  EXPECT_EQ(&Overlay(), &first);

  first.GuideClick(home.mapBtn->GetNode(), Vec3(0));
  EXPECT_TRUE(FightManager::Instance().isPau);
  first.ClearGuide();
  EXPECT_FALSE(FightManager::Instance().isPau);
  // The overlay counts as gone at once, while its node is looked for only after another frame.
  EXPECT_FALSE(GuideController::HaveGuideMask());
  driver.Frames(1);
  EXPECT_TRUE(Driver::FindAll("GuideMask").empty());
}

TEST_F(GuideTest, ALessonWhoseButtonIsNotOnTheScreenLeavesNoOverlayBehind) {
  GuideData::SetGuideMall(0);
  home.buyCards = nullptr;
  // Overlay() has just created the mask, so a lesson that finds no button must take it down again.
  Overlay().ShowMallGuide();
  driver.Frames(1);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  EXPECT_TRUE(Driver::FindAll("GuideMask").empty());
  EXPECT_TRUE(Driver::PressPoint(home.mapBtn->GetNode()));
}

TEST_F(GuideTest, TheFirstBattlesLessonFocusesTheMapThenHintsADragThenEnds) {
  // The saved count picks the step: 0 focuses the map button, 1 shows the drag hint without a
  // focused control, and 2 writes kDone and clears the overlay.
  GuideData::SetGuideCount(0);
  Overlay().ShowGuide();
  EXPECT_EQ(Overlay().srcUI.Get(), &home.mapBtn->GetNode());
  EXPECT_TRUE(FightManager::Instance().isPau);

  GuideData::SetGuideCount(1);
  Overlay().ShowGuide();
  driver.Frames(1);
  EXPECT_FALSE(Overlay().currUI);
  EXPECT_TRUE(Mask().dragHint->IsActive());
  EXPECT_FALSE(Mask().chickImage->IsActive());
  // The whole screen is the hole: the finger reaches the battlefield and every button.
  EXPECT_FALSE(Swallowed(home.eventButton->GetNode(), {0.5F, 0.5F}));
  EXPECT_FALSE(Swallowed(home.mapBtn->GetNode(), {0.5F, 0.5F}));

  GuideData::SetGuideCount(2);
  Overlay().ShowGuide();
  EXPECT_EQ(GuideData::GuideCount(), GuideData::kDone);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  EXPECT_FALSE(FightManager::Instance().isPau);
}

}  // namespace
}  // namespace ink

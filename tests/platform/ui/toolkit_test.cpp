/*
 * Drives buttons, a scrolling list and a grid through simulated taps and drags. Every button made
 * by AddCounter adds to the same click count, so a test learns whether a gesture got through by
 * watching that number. Later steps build on the count and the layout left by earlier ones.
 */
#include "support/ui_test.h"

namespace ink {
namespace {

using content::At;

class ToolkitTest : public UiTest {
 protected:
  Node& AddCounter(Node& parent, const content::Place& place) {
    Button& button = content::AddButton(parent, "button", place, content::Hue::Green, "");
    button.onClick.Connect(&button, [this] { ++clicks; });
    return button.GetNode();
  }

  int clicks = 0;
};

TEST_F(ToolkitTest, AClickNeedsAReleaseInsideAnUncoveredButtonOnAListeningCanvas) {
  Node& button = AddCounter(canvas, At(0, 0, 200, 100));
  Tap(button);
  EXPECT_EQ(clicks, 1);
  // The release lands 300 to the side, well outside a button 200 wide.
  Drag(CenterOf(button), {300, 0}, 3);
  EXPECT_EQ(clicks, 1);

  Image& cover = content::AddCover(canvas, "cover", kBlack);
  Tap(button);
  EXPECT_EQ(clicks, 1);
  cover.GetNode().Add<CanvasGroup>().blocksRaycasts = false;
  Tap(button);
  EXPECT_EQ(clicks, 2);

  canvas.Add<Raycaster>().SetEnabled(false);
  Tap(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ToolkitTest, ADragOverAListScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
  ScrollView& scroll = content::AddScrollView(canvas, "list", At(0, 0, 300, 400), 0);
  for (int i = 0; i < 6; ++i) AddCounter(*scroll.content, At(0, 0, 300, 100));
  Frames(2);
  Node& last = scroll.content->Child(5);
  Tap(last);
  EXPECT_EQ(clicks, 0) << "it lies outside the mask";

  Drag(CenterOf(scroll.content->Child(3)), {0, 330}, 10);
  Wait(2);
  EXPECT_EQ(clicks, 0);
  // Six rows of 100 in a view of 400 leave 200 to scroll. The drag of 330 overshoots, and the list
  // settles back at 200, which brings the last button into view.
  EXPECT_NEAR(scroll.content->GetRect().AnchoredPosition().y, 200, 0.5);
  Tap(last);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, AGridClosesUpOverHiddenChildren) {
  GridLayout& grid = content::AddGrid(canvas, "grid", At(0, 0, 210, 400), 2, {100, 50}, {10, 10});
  for (int i = 0; i < 3; ++i) grid.GetNode().AddChild("cell");
  EXPECT_EQ(grid.PreferredHeight(), 110);
  grid.GetNode().Child(0).SetActive(false);
  Frames(1);
  EXPECT_EQ(grid.PreferredHeight(), 50);
  // The last cell moves up to the second column of the first row: its centre is at 100 + 10 + 50 =
  // 160 across and half a cell, 25, down.
  EXPECT_EQ(grid.GetNode().Child(2).GetRect().AnchoredPosition(), Vec2(160, -25));
}

}  // namespace
}  // namespace ink

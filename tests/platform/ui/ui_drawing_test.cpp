/*
 * Draws small interfaces off screen and checks the pixels that come back. A test builds its
 * controls on the canvas, and Picture then advances one frame, draws it and reads it back, so
 * changes made beforehand are in the image. Most checks probe a few points around the middle,
 * where the boxes are centred; others compare whole pictures. The last test reads a field's value
 * instead of pixels.
 */
#include <algorithm>
#include <cstdint>

#include "platform/host/window.h"
#include "platform/render/renderer.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/gradient.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particles.h"
#include "support/ui_test.h"

namespace ink {
namespace {

using content::At;

class UiDrawingTest : public UiTest {
 protected:
  template <class T>
  static T& Add(Node& parent, float side) {
    return content::AddBox(parent, "box", At(0, 0, side, side)).Add<T>();
  }
  // Costs one frame of game time on each call, which tests that count frames must include.
  Pixels Picture() {
    Frames(1);
    renderer.Draw();
    return renderer.Read();
  }
  /// At an offset from the middle of the screen, y up.
  static bool IsLit(const Pixels& picture, int x, int y) {
    // Rows count downwards while y points up, hence the minus. The low byte is red, so this suits
    // white shapes on a black ground, not coloured ones.
    return (picture.At(picture.size.x / 2 + x, picture.size.y / 2 - y) & 0xff) > 0x80;
  }

  // Declared before the renderer, so it is open when the renderer is built and closes after the
  // renderer is gone.
  Window window{{.offScreen = true}};
  Renderer renderer;
};

// Passes the stencil test where the mask has not marked the screen, which turns the mask inside
// out.
class InvertedImage : public Image {
  StencilComp StencilComparison() const override { return StencilComp::NotEqual; }
};

TEST_F(UiDrawingTest, MasksShowTheInsideOrTheOutsideOfTheirShape) {
  Node& shape = Add<Image>(canvas, 100).GetNode();
  shape.Add<StencilMask>();
  const Image& inside = Add<Image>(shape, 300);
  Pixels picture = Picture();
  // The mask reaches 50 from the middle and its child 150, so the point at 100 lies within the
  // child but outside the mask.
  EXPECT_TRUE(IsLit(picture, 0, 0) && !IsLit(picture, 100, 0));

  // Left on, this image would still light the middle and hide what the inverted one does there.
  inside.SetActive(false);
  Add<InvertedImage>(shape, 300);
  picture = Picture();
  EXPECT_TRUE(!IsLit(picture, 0, 0) && IsLit(picture, 100, 0));
}

TEST_F(UiDrawingTest, ARadialFillRunsClockwiseFromTheTop) {
  auto& dial = Add<Image>(canvas, 200);
  dial.fill = Image::Fill::Clockwise;
  dial.fillAmount = 0.5F;
  const Pixels picture = Picture();
  EXPECT_TRUE(IsLit(picture, 50, 50) && IsLit(picture, 50, -50));
  EXPECT_FALSE(IsLit(picture, -50, 50) || IsLit(picture, -50, -50));
}

// The blend runs from the top down between the stops in plain colours, as a drawing's gradient does, and then shows
// over black premultiplied.
TEST_F(UiDrawingTest, AGradientBlendsItsStopsDownItsRectangle) {
  constexpr float kSide = 200;
  const Gradient::Stop top{0.25F, Color{1, 0, 0, 0}};
  const Gradient::Stop middle{0.5F, Color{0, 1, 0, 1}};
  const Gradient::Stop bottom{1, Color{0, 0, 1, 0.5F}};
  Add<Gradient>(canvas, kSide).stops = {top, middle, bottom};
  const Pixels picture = Picture();
  const int topRow = picture.size.y / 2 - static_cast<int>(kSide / 2);
  for (const int row : {20, 60, 90, 120, 160, 190}) {
    SCOPED_TRACE(row);
    const float down = (static_cast<float>(row) + 0.5F) / kSide;  // at the pixel's middle
    // Row 90 lies at 90.5 / 200 = 0.4525, 0.81 of the way from red to green. Colour and alpha are
    // blended first and multiplied afterwards: green is 0.81 * 0.81 * 255, about 167. Row 20 lies
    // above the first stop, so the clamp keeps it at transparent red, which shows as black.
    const auto& [from, to] = down < middle.offset ? std::pair(top, middle) : std::pair(middle, bottom);
    const Color plain =
        Lerp(from.color, to.color, std::clamp((down - from.offset) / (to.offset - from.offset), 0.F, 1.F));
    const std::uint32_t shown = picture.At(picture.size.x / 2, topRow + row);
    for (int channel = 0; channel < 3; ++channel) {
      const float expected = (channel == 0 ? plain.r : channel == 1 ? plain.g : plain.b) * plain.a * 255;
      EXPECT_NEAR(static_cast<float>(shown >> (8 * channel) & 0xff), expected, 3) << "channel " << channel;
    }
  }
}

TEST_F(UiDrawingTest, ABurstFliesOutAndLeavesNothing) {
  auto& burst = Add<UiParticles>(canvas, 10);
  burst.count = 200;
  burst.speed = Vec2(600);
  burst.gravity = 0;
  const Pixels empty = Picture();
  burst.Play();
  // With the frame that Picture adds, 10 frames pass: 600 * 10 / 60 = 100. All particles share one
  // speed and no gravity bends them, so they form a ring of about that radius with an empty
  // middle.
  Frames(9);
  const Pixels flying = Picture();
  EXPECT_TRUE(IsLit(flying, 100, 0) && !IsLit(flying, 0, 0));
  Wait(1);
  EXPECT_TRUE(Picture().data == empty.data);
}

// A screen's new letters are made on the picture workers with its pictures, and all of them show in its first frame:
// plain and outlined, in the game's face and the Chinese one beside it.
TEST_F(UiDrawingTest, ATextShowsWholeInTheFrameThatMakesItsLetters) {
  for (const float outline : {0.F, 0.12F}) {
    SCOPED_TRACE(outline);
    Text& text = Add<Text>(canvas, 400);
    text.text = "Ink墨 front 42";
    text.fontSize = 44 + 10 * outline;  // new letters for each case
    text.outline = outline;
    text.shadow = outline;
    const Pixels first = Picture();
    const Pixels again = Picture();
    // Guards the comparison below, which two blank pictures would also pass.
    EXPECT_GT(std::ranges::count_if(first.data, [](std::uint32_t pixel) { return (pixel & 0xff) > 0x80; }), 500);
    EXPECT_TRUE(first.data == again.data) << "the first frame lacks letters that the next one shows";
    text.GetNode().Destroy();
  }
}

TEST_F(UiDrawingTest, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
  auto& back = Add<Image>(canvas, 200);
  back.raycastTarget = true;
  auto& field = back.GetNode().Add<InputField>();
  field.label = Add<Text>(back.GetNode(), 200);
  // The same keys are posted three times, and only the round with the tap may count. Backspace
  // must remove the two-byte letter whole, and the line end gives up the keyboard, so the third
  // round adds nothing to "42".
  for (const bool tapped : {false, true, false}) {
    Frames(1);
    if (tapped) Tap(back.GetNode());
    Input::PostText("4я\b2\n");
    Frames(1);
  }
  EXPECT_EQ(field.Value(), "42");
}

}  // namespace
}  // namespace ink

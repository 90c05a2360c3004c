/*
 * Posts pointer events and steps through frames to see how they are spread out and which finger
 * the pointer follows.
 */
#include "platform/host/input.h"

#include "support/engine_test.h"

namespace ink {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AFlickWithinOneFrameIsSeenPressedHeldAtItsEndAndReleased) {
  Input::PostPress({1, 1});
  Input::PostMove({5, 5});
  Input::PostMove({9, 9});
  Input::PostRelease({9, 9});
  Frames(1);
  EXPECT_TRUE(Input::Pressed() && Input::Pointer() == Vec2(1));
  // The press took the first frame, so both moves fall in this one and only the last position, 9,
  // is seen.
  Frames(1);
  EXPECT_TRUE(Input::Held() && !Input::Pressed() && Input::Pointer() == Vec2(9));
  Frames(1);
  EXPECT_TRUE(Input::Released() && !Input::Held());
}

TEST_F(InputTest, ASecondFingerNeverMovesOrReleasesThePointer) {
  for (const bool multiTouch : {true, false}) {
    Input::SetMultiTouch(multiTouch);
    Input::PostPress({1, 1}, 0);
    Input::PostPress({50, 50}, 1);
    Frames(2);
    EXPECT_EQ(Input::Touches().size(), multiTouch ? 2U : 1U);
    Input::PostRelease({60, 60}, 1);
    Frames(1);
    EXPECT_TRUE(Input::Held() && Input::Pointer() == Vec2(1));
    // Lifts the first finger too, so the next pass starts with none down.
    Input::PostRelease({1, 1}, 0);
    Frames(1);
  }
}

}  // namespace
}  // namespace ink

#include "core/game_timer.h"

#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using GameTimerTest = EngineTest;

TEST_F(GameTimerTest, CountsWholeRealSecondsAndCallsBackOnce) {
  int calls = 0;
  GameTimer timer(2, {&RunOwner(), [&calls] { ++calls; }});
  Time::Skip(1.5);
  timer.Update();
  EXPECT_EQ(timer.Duration(), 1);
  EXPECT_EQ(calls, 0);

  Time::Skip(60);
  timer.Update();
  timer.Update();
  EXPECT_EQ(timer.Duration(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameTimerTest, ClockTexts) {
  EXPECT_EQ(GameTimer::FormatTime(-1), "00:00:00");
  EXPECT_EQ(GameTimer::FormatTime(360'061), "100:01:01");
  EXPECT_EQ(GameTimer::FormatTime2(3599), "59:59");
  EXPECT_EQ(GameTimer::FormatTime2(9000), "60:00");
}

}  // namespace
}  // namespace ink

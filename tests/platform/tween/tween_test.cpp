/*
 * Checks tweens by letting game time pass and comparing the node's transform and the number of
 * completions. Counter builds the callback that adds to that number, so a tween that was stopped
 * or lost its node shows up as a missing count. Each test gets a fresh node at the origin.
 */
#include "platform/tween/tween.h"

#include "platform/scene/component.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return node.LocalPosition().x; }
  Callback<> Counter() {
    return {&RunOwner(), [this] { ++completions; }};
  }

  Node& node = Node::Create("node");
  int completions = 0;
};

TEST_F(TweenTest, StartsFromWhereTheDelayLeavesItAndCompletesOnce) {
  Tween::LocalMoveX(node, 30, 1).Delay(0.5F).Then(Counter());
  Wait(0.25F);
  node.SetLocalPosition({10, 0, 0});
  Wait(0.75F);
  // Half a second into the move the default easing has covered three quarters: 10 + 0.75 * 20 =
  // 25. A start taken before the delay, at 0, would give 22.5.
  EXPECT_NEAR(X(), 25, 1e-3);
  Wait(0.5F);
  EXPECT_EQ(X(), 30);
  Wait(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAFrozenGame) {
  Time::SetScale(0);
  Tween::LocalMoveX(node, 5, 0.1F);
  Tween::LocalMoveY(node, 7, 0.1F).Unscaled();
  Wait(1);
  EXPECT_EQ(node.LocalPosition(), Vec3(0, 7, 0));
}

TEST_F(TweenTest, AStoppedOrOrphanedTweenNeverCompletes) {
  Tween::Scale(node, 2, 0.1F).Then(Counter());
  Tween::StopAll(node);
  Node& other = Node::Create("other");
  Tween::Scale(other, 2, 0.1F).Then(Counter());
  other.DestroyNow();
  Wait(1);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, LoopsAndSequencesKeepTheirPeriod) {
  const Tween swing = Tween::LocalMoveX(node, 10, 0.21F).Eased(Ease::Linear).Looped(Tween::Loop::Yoyo);
  Wait(0.21F * 25);
  // 25 passes of 0.21 s end at the far side. One pass is 12.6 frames, so dropping the remainder at
  // each turn would fall visibly behind.
  EXPECT_NEAR(X(), 10, 0.1);
  swing.Stop();

  Tween::Sequence(node, {Tween::LocalMoveX(node, 1, 0.11F),
                         Tween::LocalMoveX(node, 2, 0.1F).Delay(0.1F).Then(Counter()), Tween::Wait(node, 0.19F)})
      .Looped(Tween::Loop::Restart);
  Wait(10.2F);
  // A round lasts 0.11 + 0.2 + 0.19 = 0.5 s, so 10.2 s hold 20 rounds. The 21st is 0.2 s in, still
  // in the second move's delay, with x at 1.
  EXPECT_EQ(completions, 20);
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, TurnsTakeTheShortWayAndOverlappingShakesLeaveNoDrift) {
  node.SetLocalAngles({0, 0, 10});
  Tween::Rotate(node, {0, 0, 330}, 1).Eased(Ease::Linear);
  Tween::Shake(node, 0.5F, 3, 10, 90);
  Wait(0.2F);
  EXPECT_GT(glm::length(node.Position()), 0.5F);
  Tween::Shake(node, 0.5F, 3, 10, 90);
  Wait(0.55F);
  // From 10 to 330 the short way is 40 degrees backwards; after 0.75 s that gives 10 - 30 = -20,
  // read as 340.
  EXPECT_NEAR(node.LocalAngles().z, 340, 0.01);
  EXPECT_LT(glm::length(node.Position()), 1e-4F);
}

TEST(CurveTest, PassesThroughItsKeysWithTheirSlopes) {
  const Curve curve{{0, 0, 2}, {1, 1, 0}};
  // Slopes of 2 and 0 make the cubic collapse to 2t - t², which is OutQuad: 0.51 at 0.3.
  for (const float time : {0.F, 0.3F, 0.8F, 1.F})
    EXPECT_NEAR(curve.Evaluate(time), Evaluate(Ease::OutQuad, time), 1e-6);
  EXPECT_EQ(curve.Evaluate(2), 1);
}

}  // namespace
}  // namespace ink

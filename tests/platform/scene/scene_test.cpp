/*
 * Runs real frames of a scene and compares what hooks, callbacks and routines recorded with the
 * expected order and timing. Two probe components do the recording: one writes into a list held by
 * the fixture, the other keeps its own notes and runs a function that the test swaps in. A test
 * changes the scene, advances it with Frames or Wait, then checks. Notes are emptied between
 * checks where a list must cover one stretch only. The harness steps 60 frames to the second, and
 * the frame counts rest on that.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/base/failure.h"
#include "platform/scene/rect.h"
#include "platform/scene/signal.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

/// Writes down every hook that it is given.
class Witness : public Component {
 public:
  explicit Witness(Notes& notes) : notes(notes) {}

  void OnWake() override { Note("wake"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  // The node's name goes in front so that one list shows the order across parent and child, as in
  // "inner wake".
  void Note(const char* what) { notes.push_back(GetNode().Name() + " " + what); }
  Notes& notes;
};

class Actor : public Component {
 public:
  void One() { notes.emplace_back("one"); }
  void Two() { notes.emplace_back("two"); }
  // The first wait is on game time and the second on real time, so a time scale of 0 holds up the
  // first but not the second.
  Routine Count() {
    One();
    co_await Seconds{0.5F};
    Two();
    co_await RealSeconds{0.5F};
    One();
  }

  Notes notes;
  int physicsSteps = 0;
  // Starts as an empty function because calling an unset std::function throws.
  std::function<void()> everyFrame = [] {};

 private:
  void OnPhysicsStep() override { ++physicsSteps; }
  void OnFrame() override { everyFrame(); }
};

class SceneTest : public EngineTest {
 protected:
  Notes Taken() { return std::exchange(notes, {}); }
  Notes notes;
};

TEST_F(SceneTest, ATemplateWakesWholeStartsInTheFrameOfItsMakingAndRunsFromTheNext) {
  Template::Register("Things/Pair", [this](Node& root) {
    root.Add<Witness>(notes);
    root.AddChild("inner").Add<Witness>(notes);
    // Both components are in place, yet no hook has run: waking waits until the builder has
    // finished the whole tree.
    EXPECT_THAT(notes, IsEmpty());
  });
  Ref<Node> pair;
  Node::Create("maker").Add<Actor>().everyFrame = [&pair] {
    if (!pair) pair = Make("Things/Pair");
  };
  // The maker starts in frame 1 and gets its first OnFrame in frame 2, where it makes the pair.
  // The pair's OnFirstFrame falls in that same frame, its OnFrame not before the next.
  Frames(2);
  EXPECT_THAT(Taken(),
              ElementsAre("Pair wake", "inner wake", "Pair enabled", "inner enabled", "Pair first", "inner first"));

  pair->Child(0).SetActive(false);
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("inner disabled", "Pair frame"));

  // Destroy lets the node live through the coming frame, hence one more "Pair frame". The inner
  // node is already off, so it gets no second "disabled". Only the maker is left to count.
  pair->Destroy();
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("Pair frame", "Pair disabled", "Pair destroyed", "inner destroyed"));
  EXPECT_EQ(Scene::Instance().NodeCount(), 1);
}

TEST_F(SceneTest, HandlesAndCallbacksGoWithTheirObjectEvenWhenItsSlotIsReused) {
  const Ref<Actor> actor = Node::Create("a").Add<Actor>();
  int calls = 0;
  Signal<> signal;
  signal.Connect(actor.Get(), [&calls] { ++calls; });
  signal.Emit();
  actor->GetNode().DestroyNow();
  // The new actor may take the slot just freed; neither the old handle nor the old connection may
  // mistake it for the first.
  Node::Create("b").Add<Actor>();
  signal.Emit();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(actor);
  EXPECT_THROW(actor->One(), Failure);
}

TEST_F(SceneTest, ARoundSurvivesComponentsDestroyingThemselvesAndOneAnother) {
  std::vector<Ref<Actor>> actors;
  int turns = 0;
  for (int i = 0; i < 20; ++i) {
    actors.emplace_back(Node::Create("a").Add<Actor>())->everyFrame = [&, i] {
      ++turns;
      if (i >= 10) return;
      actors[i + 1]->GetNode().DestroyNow();
      actors[i]->GetNode().DestroyNow();
    };
  }
  Frames(3);
  // The first frame only starts the actors. In the second, actors 0, 2, 4, 6 and 8 each destroy
  // their successor and themselves, so the odd ones below 10 get no turn: 5 turns, plus 10 from
  // actors 10 to 19. The third frame adds those 10 again.
  EXPECT_EQ(turns, 5 + 10 + 10);
}

TEST_F(SceneTest, DelayedCallsKeepTheirOrderFollowGameTimeAndRunWhileInactive) {
  Actor& actor = Node::Create("a").Add<Actor>();
  actor.CallAfter(1, &Actor::Two);
  actor.CallAfter(1, &Actor::One);
  actor.SetActive(false);
  Time::SetScale(0);
  // Frozen time does not count towards the one second, so the calls fall due on the 60th frame
  // after the scale returns to 1.
  Wait(2);
  Time::SetScale(1);
  Frames(59);
  EXPECT_THAT(actor.notes, IsEmpty());
  Frames(1);
  EXPECT_THAT(std::exchange(actor.notes, {}), ElementsAre("two", "one"));

  actor.CallAfter(0.1F, &Actor::One);
  actor.CallAfter(0.1F, &Actor::Two);
  actor.CancelCall(&Actor::One);
  Wait(1);
  EXPECT_THAT(actor.notes, ElementsAre("two"));
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClockAndEndWhenTheNodeIsSwitchedOff) {
  Actor& actor = Node::Create("a").Add<Actor>();
  const Ref<RunningRoutine> routine = actor.Start(actor.Count());
  Wait(0.5F);
  EXPECT_THAT(actor.notes, ElementsAre("one", "two"));
  Time::SetScale(0);
  Wait(0.5F);
  EXPECT_THAT(std::exchange(actor.notes, {}), ElementsAre("one", "two", "one"));
  EXPECT_FALSE(routine);

  Time::SetScale(1);
  actor.Start(actor.Count());
  // The routine has noted "one" and sits in its first wait. Switching off ends it for good;
  // switching on again does not resume it.
  actor.SetActive(false);
  actor.SetActive(true);
  Wait(2);
  EXPECT_THAT(actor.notes, ElementsAre("one"));
}

TEST_F(SceneTest, PhysicsStepsFollowGameTime) {
  const Actor& actor = Node::Create("a").Add<Actor>();
  Frames(1);
  Wait(2);
  Time::SetScale(0);
  Wait(2);
  // 2 game seconds give 100 steps, one every 0.02 s, while the harness runs 120 frames; the frozen
  // seconds add none.
  EXPECT_EQ(actor.physicsSteps, 100);
}

TEST_F(SceneTest, ABackgroundLoadIsHeldUntilAllowedAndSparesPersistentNodes) {
  int prepared = 0;
  Scene& scene = Scene::Instance();
  scene.Register({"Second", [] { Node::Create("new").AddChild("leaf"); }, {[&prepared] { ++prepared; }}});
  const Ref<Node> kept = Node::Create("kept");
  const Ref<Node> lost = Node::Create("lost");
  kept->Persist();

  const Ref<SceneLoad> load = scene.LoadInBackground("Second");
  Frames(5);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(load->Progress(), SceneLoad::kHeldProgress);
  EXPECT_TRUE(lost);
  load->AllowActivation();
  Frames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_NE(scene.Find("/new/leaf"), nullptr);
}

TEST_F(SceneTest, WorldTransformsFollowAncestorsAndSurviveAChangeOfParent) {
  Node& arm = Node::Create("arm");
  Node& finger = arm.AddChild("hand").AddChild("finger");
  finger.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(finger.Position(), Vec3(0, 0, 1));
  arm.SetLocalAngles({0, 90, 0});
  arm.SetLocalScale(2);
  // The quarter turn about y takes (0, 0, 1) to (1, 0, 0), and the arm's scale of 2 doubles that.
  EXPECT_LT(glm::distance(finger.Position(), {2, 0, 0}), 1e-5F);

  finger.SetParent(nullptr);
  EXPECT_LT(glm::distance(finger.Position(), {2, 0, 0}), 1e-5F);
  EXPECT_LT(glm::distance(finger.Forward(), kRight), 1e-5F);
  EXPECT_EQ(finger.LocalScale(), Vec3(2));

  finger.SetLocalAngles({20, 250, 310});
  EXPECT_LT(glm::distance(finger.LocalAngles(), {20, 250, 310}), 1e-2F);
  finger.LookAt({-3, 4, -12});
  EXPECT_LT(glm::distance(finger.Forward(), Direction(Vec3(-5, 4, -12))), 1e-5F);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
  Rect& panel = Node::Create("panel").GetRect();
  Rect& bar = panel.GetNode().AddChild("bar").GetRect();
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetOffsets({10, -40}, {-10, 0});
  Rect& corner = bar.GetNode().AddChild("corner").GetRect();
  corner.SetAnchors({1, 0}, {1, 0});

  panel.SetSize({400, 600});
  EXPECT_EQ(bar.Size(), Vec2(380, 40));
  // The panel is centred on the origin, so its right edge is at 200 and its top at 300. The
  // offsets bring the bar's lower right corner to 200 - 10 = 190 and 300 - 40 = 260.
  EXPECT_EQ(corner.GetNode().Position(), Vec3(190, 260, 0));
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace ink

/*
 * Checks that a scene singleton keeps its first live instance, that a persistent one is made on
 * demand and outlives later copies, and that the message center keeps sending while a handler
 * removes itself.
 */
#include "core/message_center.h"
#include "core/persistent_singleton.h"
#include "core/scene_singleton.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using SingletonsAndMessagesTest = EngineTest;

class Anchor : public SceneSingleton<Anchor> {};

TEST_F(SingletonsAndMessagesTest, TheFirstLiveSceneSingletonWins) {
  const Ref<Anchor> first = Node::Create("first").Add<Anchor>();
  const Ref<Node> second = Node::Create("second");
  second->Add<Anchor>();
  EXPECT_EQ(Anchor::Instance(), first);
  EXPECT_FALSE(second);
  // DestroyNow frees the place at once; the third anchor, made in the same frame, can then take
  // it.
  first->GetNode().DestroyNow();
  const Anchor& third = Node::Create("third").Add<Anchor>();
  EXPECT_EQ(Anchor::Instance(), &third);
}

class Keeper : public PersistentSingleton<Keeper> {
 public:
  static constexpr const char* kNodeName = "[Keeper]";
  int wakes = 0;

  void OnWake() override {
    // Keep() decides whether this copy stays, so the count rises only for one that does.
    if (Keep()) ++wakes;
  }
};

TEST_F(SingletonsAndMessagesTest, ARunWideComponentIsMadeAtFirstUseAndALaterCopyTakesItsNodeAway) {
  Keeper& kept = Keeper::Instance();
  EXPECT_EQ(kept.GetNode().Name(), "[Keeper]");
  const Ref<Node> second = Node::Create("second");
  second->Add<Keeper>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(&Keeper::Instance(), &kept);
  EXPECT_EQ(kept.wakes, 1);
}

TEST_F(SingletonsAndMessagesTest, AHandlerThatRemovesItselfDoesNotStopTheOthers) {
  MessageCenter& center = MessageCenter::Instance();
  Object leaving;
  Object staying;
  std::string heard;
  center.Register("News", {&leaving, [&](const MessageData*) {
                             heard += "leaving ";
                             center.Remove("News", &leaving);
                           }});
  center.Register("News", {&staying, [&](const MessageData* data) { heard += data != nullptr ? "data " : "none "; }});
  center.Send("News", MessageData(3));
  center.Send("News");
  center.Send("Unknown");
  // The first send reaches both handlers, the second finds just the staying one with null data,
  // and the name with no handlers adds nothing.
  EXPECT_EQ(heard, "leaving data none ");
}

}  // namespace
}  // namespace ink

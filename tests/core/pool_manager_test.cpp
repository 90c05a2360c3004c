#include "core/pool_manager.h"

#include "platform/base/failure.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class Marker : public Component {};

class PoolManagerTest : public EngineTest {
 protected:
  const Template& poolTemplate =
      Template::Register("Pool", [](Node& root) { root.Add<PoolManager>().isSingleton = true; });
  const Template& unit = Template::Register("Things/Unit", [](Node& root) { root.Add<Marker>(); });
  PoolManager& pool = poolTemplate.Make().Require<PoolManager>();
};

TEST_F(PoolManagerTest, GrowsInBatchesAndHoldsACopyThatIsReturnedTwiceOnce) {
  Node& copy = pool.Get(unit);
  EXPECT_TRUE(copy.IsActive());
  EXPECT_EQ(pool.GetNode().ChildCount(), 5);
  pool.BackToPool(copy);
  pool.BackToPool(copy);
  int free = 0;
  while (pool.Get("Unit") != nullptr) ++free;
  EXPECT_EQ(free, 5);
}

TEST_F(PoolManagerTest, ClearingByKindDestroysFromTheFirstCarrierOn) {
  const Ref<Node> before = Node::Create("before");
  const Ref<Node> carrier = pool.Get(unit);
  const Ref<Node> after = Node::Create("after");
  for (const Ref<Node>& each : {before, carrier, after}) pool.ObjectBackToPool(*each);
  pool.Clear<Marker>();
  Frames(1);
  EXPECT_TRUE(before);
  EXPECT_FALSE(carrier);
  EXPECT_FALSE(after);
}

TEST_F(PoolManagerTest, ADelayedReturnFollowsGameTime) {
  Node& copy = pool.Get(unit);
  pool.BackToPool(copy, 1);
  Time::SetScale(0);
  Wait(2);
  EXPECT_TRUE(copy.IsActive());
  Time::SetScale(1);
  Wait(1);
  EXPECT_FALSE(copy.IsActive());
}

TEST_F(PoolManagerTest, ASecondSinglePoolIsAnError) { EXPECT_THROW(poolTemplate.Make(), Failure); }

}  // namespace
}  // namespace ink

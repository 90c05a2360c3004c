/*
 * Builds colliders on named layers and casts rays at them, checking which one is hit, where, and
 * at what texture coordinate. Most rays fall straight down from a height of 10 through Drop, which
 * returns nothing on a miss.
 */
#include "platform/physics/collider.h"

#include "support/engine_test.h"

namespace ink {
namespace {

class ColliderTest : public EngineTest {
 protected:
  static Collider& Solid(const char* layer, Vec3 position, Vec3 size, Collider::Shape shape = Collider::Shape::Box) {
    Node& node = Node::Create(layer);
    node.SetLayer(LayerNamed(layer));
    node.SetPosition(position);
    Collider& collider = node.Add<Collider>();
    collider.shape = shape;
    collider.size = size;
    return collider;
  }
  static std::optional<RayHit> Drop(float x, float z, Layers layers = kAllLayers) {
    return Raycast({{x, 10, z}, -kUp}, 100, layers);
  }
};

TEST_F(ColliderTest, TheNearestRunningColliderOfTheLayersIsHit) {
  const Collider& ground = Solid("Ground", {0, 0, 0}, {100, 0, 100});
  const Collider& rock = Solid("Rock", {10, 0, 0}, {4, 6, 4}, Collider::Shape::Cylinder);
  EXPECT_EQ(Drop(11, 1).value().collider, &rock);
  EXPECT_NEAR(Drop(11, 1).value().point.y, 3, 1e-4);
  // 1.8 off the centre on both axes is about 2.55 away: inside the cylinder's bounding box but
  // outside its radius of 2.
  EXPECT_EQ(Drop(11.8F, 1.8F).value().collider, &ground);
  EXPECT_EQ(Drop(11, 1, LayerNamed("Ground")).value().collider, &ground);
  // The rock's near side is at 10 - 2 = 8, so a reach of 7 misses it.
  EXPECT_NEAR(Raycast({{0, 1, 0}, kRight}, 100, kAllLayers).value().distance, 8, 1e-4);
  EXPECT_FALSE(Raycast({{0, 1, 0}, kRight}, 7, kAllLayers));
  EXPECT_FALSE(Drop(51, 0));
  rock.SetActive(false);
  EXPECT_EQ(Drop(11, 1).value().collider, &ground);
}

TEST_F(ColliderTest, TheTextureCoordinateTurnsAndScalesWithTheNode) {
  Node& ground = Solid("Ground", {0, 0, 0}, {10, 0, 10}).GetNode();
  ground.SetLocalScale(10);
  ground.SetAngles({0, 90, 0});
  // Undoing the turn and the scale takes (25, 10) to (-1, 2.5) on the 10 x 10 plate, hence 0.5 -
  // 0.1 and 0.5 + 0.25.
  EXPECT_LT(glm::distance(Drop(25, 10).value().uv, {0.4F, 0.75F}), 1e-4F);
}

}  // namespace
}  // namespace ink

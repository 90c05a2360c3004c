/*
 * Walks agents through laid-out obstacles and judges them by where they end up, or by the room
 * they had on the way. The fixture owns a path graph and a goal at the origin; Obstacle puts walls
 * in the scene and Walker sends an agent to the goal. Tests with obstacles place them first and
 * then scan the graph, before any frame runs.
 */
#include "platform/base/random.h"
#include "platform/navigation/path_agent.h"
#include "platform/navigation/path_graph.h"
#include "platform/physics/collider.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class CrowdTest : public EngineTest {
 protected:
  static void Obstacle(Vec3 position, Vec2 size, Collider::Shape shape = Collider::Shape::Box) {
    Collider& collider = Node::Create("obstacle").Add<Collider>();
    collider.GetNode().SetPosition(position);
    collider.size = {size.x, 4, size.y};
    collider.shape = shape;
    collider.isObstacle = true;
  }

  PathAgent& Walker(Vec3 position) {
    PathAgent& agent = Node::Create("agent").Add<PathAgent>();
    agent.GetNode().SetPosition(position);
    agent.destination = goal;
    agent.maxSpeed = 8;
    agent.walking = true;
    return agent;
  }

  PathGraph& graph = Node::Create("graph").Add<PathGraph>();
  Node& goal = Node::Create("goal");
};

TEST_F(CrowdTest, AnAgentFindsItsWayOutOfATrapWithoutEnteringAWall) {
  // The back wall stands between the agent and the goal, and the sides run on to z = 36, so the
  // way out first leads away from the goal.
  Obstacle({0, 0, 20}, {30, 2});
  Obstacle({-14, 0, 28}, {2, 16});
  Obstacle({14, 0, 28}, {2, 16});
  graph.Scan();
  const PathAgent& agent = Walker({0, 0.5F, 26});
  float leastRoom = 100;
  for (int frame = 0; frame < 9 * 60; ++frame) {
    Frames(1);
    // Sampled after every frame, since the final position alone wouldn't show a shortcut through a
    // wall.
    leastRoom = std::min(leastRoom, graph.Clearance().At(OnGround(agent.Position())));
  }
  EXPECT_LT(glm::distance(agent.Position(), {0, 0.5F, 0}), 0.1F);
  EXPECT_GT(leastRoom, 0.6F);
}

TEST_F(CrowdTest, EveryoneCrossesAFieldOfRocksToAGoalInsideABuilding) {
  Random random(3);
  Obstacle({}, {11, 11}, Collider::Shape::Cylinder);
  for (int i = 0; i < 40; ++i) {
    // Rocks keep between the building and the ring of walkers: centres lie 16 to 70 out and a
    // box's corner reaches at most 7.1 further, short of the 85 where the walkers start.
    const Vec3 place = AxisRotation(kUp, random.Float(0, 360)) * kForward * random.Float(16, 70);
    Obstacle(place, Vec2(random.Float(3, 10)), i % 2 == 0 ? Collider::Shape::Box : Collider::Shape::Cylinder);
  }
  graph.Scan();
  std::vector<Ref<PathAgent>> walking;
  for (int i = 0; i < 120; ++i)
    walking.emplace_back(Walker(AxisRotation(kUp, 3.F * static_cast<float>(i)) * kForward * 85.F));
  for (int frame = 0; frame < 16 * 60; ++frame) {
    Frames(1);
    std::erase_if(walking, [](const Ref<PathAgent>& agent) {
      // The goal is inside a cylinder of radius 5.5 and can't be reached, so coming within 7
      // counts as arrival. The predicate disables the agent and then drops it from the list.
      agent->SetEnabled(glm::length(agent->Position()) > 7);
      return !agent->IsEnabled();
    });
  }
  EXPECT_EQ(walking.size(), 0U);
}

TEST_F(CrowdTest, AnAgentWaitsAsNearAsItCanGetToAWalledInGoal) {
  for (const float side : {-10.F, 10.F}) {
    Obstacle({side, 0, 0}, {2, 22});
    Obstacle({0, 0, side}, {22, 2});
  }
  graph.Scan();
  const PathAgent& agent = Walker({40, 0, 0});
  Wait(8);
  // The outer faces stand 11 from the goal and the corners about 15.6, so the range of 10 to 18
  // takes in a stop anywhere along the wall.
  EXPECT_NEAR(glm::length(agent.Position()), 14, 4);
}

TEST_F(CrowdTest, AgentsThatStandOnOneSpotSpreadOut) {
  std::vector<Ref<PathAgent>> agents;
  for (int i = 0; i < 20; ++i) agents.emplace_back(Walker({5, 0, 5}))->walking = false;
  agents[0]->radius = 2.5F;
  Wait(4);
  for (const auto& one : agents) {
    for (const auto& other : agents) {
      if (one != other) {
        // A tenth of overlap is allowed. The sum of both radii makes the one large agent claim
        // more room than the rest.
        EXPECT_GT(glm::distance(one->Position(), other->Position()), 0.9F * (one->radius + other->radius));
      }
    }
  }
}

TEST_F(CrowdTest, ARowOfBarriersHoldsOnlyTheWalkersOfOtherTeams) {
  for (int i = -5; i <= 5; ++i) {
    PathAgent& barrier = Walker({3.F * static_cast<float>(i), 0, 10});
    barrier.kind = PathAgent::Kind::Barrier;
    // Barriers 3 apart with radius 1.4 leave gaps of 0.2, too narrow for a walker to slip between
    // them.
    barrier.radius = 1.4F;
    barrier.team = 1;
    barrier.walking = false;
  }
  const PathAgent& foe = Walker({1, 0, 20});
  PathAgent& comrade = Walker({-5, 0, 20});
  comrade.team = 1;
  PathAgent& flyer = Walker({5, 0, 20});
  flyer.kind = PathAgent::Kind::Flyer;
  Wait(4);
  EXPECT_GT(foe.Position().z, 11);
  EXPECT_LT(glm::length(comrade.Position()), 1);
  EXPECT_LT(glm::length(flyer.Position()), 1);
}

}  // namespace
}  // namespace ink

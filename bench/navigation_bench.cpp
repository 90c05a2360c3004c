/*
 * Times two costs of pathfinding on a random field of rocks: the graph's scan by itself, and a
 * whole engine step with a crowd under way. Both benchmarks build the same kind of field, which
 * scans its graph once while it is constructed, and this setup stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "app/build_info.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/navigation/path_agent.h"
#include "platform/navigation/path_graph.h"
#include "platform/physics/collider.h"

namespace ink {
namespace {

Vec3 Anywhere(float reach) { return {Random::Shared().Float(-reach, reach), 0, Random::Shared().Float(-reach, reach)}; }

/// A scanned field with 40 rocks.
struct RockyField {
  RockyField() {
    for (int i = 0; i < 40; ++i) {
      Collider& rock = Node::Create("rock").Add<Collider>();
      rock.GetNode().SetPosition(Anywhere(90));
      rock.shape = Collider::Shape::Cylinder;
      rock.size = Vec3(Random::Shared().Float(4, 10));
      rock.isObstacle = true;
    }
    graph.Scan();
  }

  // Built before graph, by order of declaration, so that an engine exists when the graph's node is
  // created.
  Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  PathGraph& graph = Node::Create("graph").Add<PathGraph>();
};

void ScanRocks(benchmark::State& state) {
  const RockyField field;
  for ([[maybe_unused]] auto round : state) field.graph.Scan();
}
BENCHMARK(ScanRocks)->Unit(benchmark::kMillisecond);

/// One frame of agents that each walk to a goal of their own, which moves elsewhere every five seconds.
void CrowdStep(benchmark::State& state) {
  constexpr std::size_t kFramesPerGoal = 300;
  RockyField field;
  std::vector<Ref<Node>> goals;
  for (int i = 0; i < state.range(0); ++i) {
    PathAgent& agent = Node::Create("agent").Add<PathAgent>();
    agent.GetNode().SetPosition(Anywhere(80));
    agent.destination = goals.emplace_back(Node::Create("goal"));
    agent.destination->SetPosition(Anywhere(80));
    agent.maxSpeed = 7;
    agent.walking = true;
  }
  std::size_t frame = 0;
  for ([[maybe_unused]] auto round : state) {
    // Staggers the moves: with 1000 goals, frame 0 moves goals 0, 300, 600 and 900, and frame 1
    // moves 1, 301, 601 and 901. With 200 goals, frames 200 to 299 move none.
    for (std::size_t i = frame++ % kFramesPerGoal; i < goals.size(); i += kFramesPerGoal)
      goals[i]->SetPosition(Anywhere(80));
    field.engine.Step();
  }
}
BENCHMARK(CrowdStep)->Arg(200)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink

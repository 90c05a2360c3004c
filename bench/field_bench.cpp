#include <benchmark/benchmark.h>

#include "app/build_info.h"
#include "content/maps/meadow_maps.h"
#include "platform/engine.h"
#include "platform/navigation/path_graph.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

/// The path graph's scan of the meadow with the most obstacles (the stream is a chain of them), as after a change of
/// map or a meteor.
void Rescan(benchmark::State& state) {
  Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  content::RegisterMeadowMaps();
  Make("Environment/meadow_2");
  PathGraph& graph = Node::Create("PathFinder").Add<PathGraph>();
  engine.Step();
  for ([[maybe_unused]] auto round : state) graph.Scan();
}
BENCHMARK(Rescan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink

#include <benchmark/benchmark.h>

#include <string>

#include "app/build_info.h"
#include "content/maps/arena_maps.h"
#include "content/maps/meadow_maps.h"
#include "platform/engine.h"
#include "platform/navigation/path_graph.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

/// The path graph's scan of a battlefield, as after a change of map or a meteor. The meadow's stream is a chain of
/// obstacles; the nest and the quarry have the most scenery.
void Rescan(benchmark::State& state, const char* map) {
  Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  content::RegisterMeadowMaps();
  content::RegisterArenaMaps();
  Make(std::string("Environment/") + map);
  PathGraph& graph = Node::Create("PathFinder").Add<PathGraph>();
  engine.Step();
  for ([[maybe_unused]] auto round : state) graph.Scan();
}
BENCHMARK_CAPTURE(Rescan, meadow_2, "meadow_2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rescan, hive, "hive")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rescan, bossscene, "bossscene")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink

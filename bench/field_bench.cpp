#include <benchmark/benchmark.h>

#include <string>

#include "app/build_info.h"
#include "content/maps/arena_maps.h"
#include "content/maps/ashland_maps.h"
#include "content/maps/desert_maps.h"
#include "content/maps/marsh_maps.h"
#include "content/maps/meadow_maps.h"
#include "content/maps/snow_maps.h"
#include "platform/engine.h"
#include "platform/navigation/path_graph.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

/// The path graph's scan of a battlefield, as after a change of map or a meteor: every battlefield of the game. The
/// meadow's stream is a chain of obstacles; the nest and the quarry have the most scenery.
void Rescan(benchmark::State& state, const char* map) {
  Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  content::RegisterMeadowMaps();
  content::RegisterArenaMaps();
  content::RegisterDesertMaps();
  content::RegisterSnowMaps();
  content::RegisterMarshMaps();
  content::RegisterAshlandMaps();
  Make(std::string("Environment/") + map);
  PathGraph& graph = Node::Create("PathFinder").Add<PathGraph>();
  engine.Step();
  for ([[maybe_unused]] auto round : state) graph.Scan();
}

constexpr const char* kMaps[] = {"meadow_1",  "meadow_2",  "meadow_3",  "desert_1", "desert_2", "desert_3",
                                 "snow_1",    "snow_2",    "snow_3",    "marsh_1",  "marsh_2",  "marsh_3",
                                 "ashland_1", "ashland_2", "ashland_3", "hive",     "bossscene"};

[[maybe_unused]] const bool kRegistered = [] {
  for (const char* map : kMaps) {
    benchmark::RegisterBenchmark((std::string("Rescan/") + map).c_str(), Rescan, map)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace ink

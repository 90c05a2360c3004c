#include "content/maps/arena_maps.h"

#include "content/maps/map_plan.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

/// The swarm's nest: ochre loam trodden into trails, combs and pools of resin, with mounds and chimneys of chewed clay
/// and the husks of the fallen round the edges. The trails come in from four ways, so that each wave of the event may
/// come from elsewhere.
const MapPlan& Hive() {
  static const MapPlan plan{
      .ground = "hive",
      .props =
          {
              {"hive_mound",
               {{-27, -38, 20, 1.2},
                {-29, -6, 300, 1.1},
                {-37, 72, 60, 1.2},
                {-38, 101, 140, 1.1},
                {-17, 110, 200, 1},
                {27, -40, 330, 1.2},
                {29, -5, 45, 1},
                {38, 49, 250, 1.2},
                {22, 113, 160, 1.1}}},
              {"hive_spire",
               {{-24, -22, 0, 1},
                {-31, 12, 90, 1.1},
                {-40, 86, 30, 1},
                {-11, 121, 60, 1.1},
                {25, -22, 150, 1},
                {40, 63, 270, 1.2},
                {31, 104, 10, 1},
                {3, -54, 300, 1.1}}},
              {"husk", {{-17, -27, 130, 1}, {21, 29, 35, 1.1}, {-19, 86, 250, 1}, {30, 80, 300, 0.9}}},
              {"rock_loam",
               {{14, -32, 70, 1},
                {-25, 26, 210, 0.9},
                {17, 72, 30, 0.8},
                {-31, 38, 120, 1.2},
                {-8, 34, 20, 0.7},
                {-28, 108, 40, 1.2}}},
              {"eggs",
               {{-22, -31, 0, 1.4},
                {22, -33, 90, 1.3},
                {25, 6, 180, 1.3},
                {-31, 64, 40, 1.4},
                {33, 57, 120, 1.3},
                {-29, 95, 200, 1.2},
                {14, 107, 60, 1.4},
                {-34, 2, 10, 1.2}}},
          },
      .water = {{{-27, 54}, 6.5F}, {{-23, 61}, 5.5F}, {{26, -28}, 5.5F}},
      .bornPoints = {{-4, 118}, {47, 95}, {-56, 42}, {56, 24}},
  };
  return plan;
}

/// The yard of a ruined fortress cut into a quarry: cliffs on the right, broken walls on the left and below, and two
/// wide gates, at the top and on the left, wide enough for a boss. The paved middle stays open for the fight.
const MapPlan& BossScene() {
  static const MapPlan plan{
      .ground = "bossscene",
      .props =
          {
              {"cliff",
               {{27, -34, 80, 1},
                {28, -13, 90, 1},
                {30, 7, 95, 1.05},
                {33, 27, 100, 1},
                {37, 46, 105, 1.05},
                {46, 92, 130, 1.1},
                {-38, 68, 70, 1},
                {-38, 88, 35, 1}}},
              {"tower_ruin", {{-20, 101, 0, 1}, {20, 103, 40, 1}, {-30, -30, 0, 0.9}}},
              {"wall_ruin",
               {{-34, 108, -5, 1},
                {35, 111, 15, 1},
                {-28, -14, 95, 1},
                {-32, 40, 80, 1},
                {-13, -50, 0, 1},
                {12, -52, 180, 1}}},
              {"brazier", {{-13, 94, 0, 1}, {13, 95, 0, 1}, {-25, 29, 0, 1}, {-23, -4, 0, 1}}},
              {"banner", {{-26, 99, 0, 1}, {26, 101, 0, 1}, {-28, -7, 90, 1}}},
              {"wreck", {{-27, 56, 130, 1}, {24, -36, 250, 1}}},
              {"pillar", {{-22, -40, 20, 1}, {28, 60, 110, 0.9}}},
              {"crates", {{20, -46, 15, 1}, {-35, 50, 70, 1}, {24, 38, 100, 0.9}}},
              {"rubble",
               {{-22, 86, 0, 1},
                {24, 88, 90, 1},
                {-27, -22, 45, 1},
                {23, 18, 120, 1},
                {-2, -46, 200, 1},
                {23, -2, 0, 1}}},
              {"rock", {{26, 70, 0, 1.2}, {-32, 78, 90, 1}, {42, 62, 30, 1.3}}},
          },
      .water = {{{33, 80}, 8}, {{40, 72}, 6}},
      .bornPoints = {{-8, 118}, {8, 118}, {-56, 12}},
  };
  return plan;
}

}  // namespace

void RegisterArenaMaps() {
  Template::Register("Environment/hive", [](Node& root) { BuildMap(root, Hive()); });
  Template::Register("Environment/bossscene", [](Node& root) { BuildMap(root, BossScene()); });
}

}  // namespace ink::content

/*
 * Describes a desert battlefield as data and registers the template that builds it. Nothing is
 * placed at registration: when the template is built, the lambda fetches the plan and BuildMap
 * turns it into nodes under the root.
 */
#include "content/maps/desert_maps.h"

#include "content/maps/map_plan.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

// Each field frames its open middle with red mesas, spires and cacti, and keeps a dry track that the waves walk down to
// the headquarters.

/// An oasis on the left under the palms, a dry track from the far dunes and mesas along the right.
const MapPlan& Desert1() {
  // Each copy reads x, z, heading, scale: the first palm, {-34, 46, 30, 1.1}, stands 34 left of
  // the headquarters and 46 up the screen, turned by 30 degrees and a tenth larger. Each model
  // name needs a row in the kinds of map_plan.cpp, or the build fails. The three pools overlap and
  // so block as one oasis; they draw nothing, since the water seen is part of the ground's model,
  // and moving one means repainting that ground.
  static const MapPlan plan{
      .ground = "desert_1",
      .props =
          {
              {"palm",
               {{-34, 46, 30, 1.1},
                {-15, 60, 300, 1},
                {-36, 62, 120, 1.2},
                {-19, 40, 200, 0.9},
                {-28, 68, 75, 1},
                {-12, 50, 150, 0.9},
                {-38, 34, 240, 1}}},
              {"mesa",
               {{40, 26, 20, 1.1}, {44, 62, 110, 1.2}, {34, 100, 200, 1.2}, {-30, 110, 80, 1.1}, {48, -6, 250, 1}}},
              {"spire",
               {{28, 8, 0, 1},
                {31, 50, 40, 0.9},
                {-24, 96, 90, 1.1},
                {22, 112, 0, 1},
                {-28, -30, 60, 1},
                {-24, 12, 240, 1.1},
                {20, -16, 330, 1},
                {-20, -33, 300, 0.9}}},
              {"wreck", {{20, 70, 160, 1}, {26, -36, 30, 0.9}}},
              {"crates", {{16, 78, 20, 1}}},
              {"sandbags", {{-22, -22, 30, 1}, {16, 26, -30, 1}}},
              {"bones", {{12, -28, 40, 1}, {-22, 78, 200, 0.9}}},
              {"rock",
               {{-38, 72, 105, 1.2},
                {-31, -6, 240, 1.2},
                {24, -60, 195, 0.9},
                {-22, -62, 180, 1.2},
                {40, 68, 60, 1},
                {22, 3, 30, 0.9}}},
              {"cactus",
               {{-22, -11, 255, 0.9},
                {-33, 117, 135, 1},
                {-40, 63, 105, 1},
                {-34, 80, 30, 1.1},
                {53, 101, 255, 0.9},
                {26, -17, 0, 0.9},
                {-45, 91, 330, 1},
                {25, 16, 105, 0.9},
                {44, 98, 315, 1}}},
              {"scrub",
               {{28, 66, 330, 1.1},
                {17, 13, 195, 1.1},
                {36, 52, 30, 1.1},
                {30, 34, 255, 1},
                {17, 62, 75, 1.1},
                {-6, 113, 15, 1.1},
                {16, 71, 90, 0.9},
                {-19, 28, 300, 0.9},
                {-28, 96, 330, 1},
                {39, 81, 135, 0.9}}},
          },
      .water = {{{-25, 48}, 7.5}, {{-30, 56}, 7}, {{-20, 57}, 6}},
      .bornPoints = {{4, 116}, {-52, 10}, {52, 40}},
  };
  return plan;
}

}  // namespace

// The plan is a static that is made on first use, so the lambda needs no capture and later builds
// read the same data.
void RegisterDesertMaps() {
  Template::Register("Environment/desert_1", [](Node& root) { BuildMap(root, Desert1()); });
}

}  // namespace ink::content

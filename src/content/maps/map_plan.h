// A battlefield as a list: its ground, its scenery, its water and where the enemy comes from. Places are in the
// field's own frame, in world units: x runs to the right of the battle camera's screen and z up it, with the
// headquarters at the origin.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace ink::content {

/// The side of the square that the ground's paint covers, and that the path graph scans.
inline constexpr float kFieldSide = 240;

/// One copy of a piece of scenery.
struct PropPlace {
  float x = 0;
  float z = 0;
  float heading = 0;  ///< degrees
  float scale = 1;
};

/// Every copy of one model of "Model/Prop/".
struct PropRow {
  std::string_view model;
  std::vector<PropPlace> places;
};

/// Water, round, that nobody walks through and no troop is drawn on.
struct Pool {
  Vec2 center;
  float radius = 0;
};

struct MapPlan {
  /// A model of "Model/Map/" that lies on the world's axes: the ground, its patches, tracks and water.
  std::string_view ground;
  std::vector<PropRow> props;
  std::vector<Pool> water;
  /// Where the waves come in, just out of the camera's view.
  std::vector<Vec2> bornPoints;
};

/// Fills a map template's root: "Ground", "Scenery", "Water", the headquarters' footprint, "BornPiont", "metPoint".
void BuildMap(Node& root, const MapPlan& plan);

/// From the field's frame to the world.
Vec3 FieldPoint(Vec2 place);

}  // namespace ink::content

#pragma once

#include <array>
#include <memory>

#include "platform/navigation/clearance_field.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace ink {

/// The next few corners of a way. Agents plan anew long before they have used them up.
struct Route {
  std::array<Vec2, 4> corners;
  int count = 0;
  /// The way ends at its last corner, as near to the goal as one can get.
  bool fallsShort = false;
};

/// The walkable ground as polygons, to search for a way round obstacles.
class NavMesh {
 public:
  /// Covers the ground that has at least `room` to the nearest obstacle.
  NavMesh(const ClearanceField& field, float room);

  /// No corners when either end is far from any walkable ground.
  Route Find(Vec2 from, Vec2 to) const;

 private:
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace ink

#include "platform/navigation/path_graph.h"

#include "platform/navigation/crowd.h"
#include "platform/physics/collider.h"

namespace ink {

void PathGraph::OnEnabled() { Crowd::Instance().graph = this; }

void PathGraph::Scan() {
  // Routes keep a little more room than agents need, so that every corner can be reached.
  constexpr float kRouteRoom = kRoom + 0.5F;
  clearance = ClearanceField(side);
  for (const Ref<Collider>& collider : Collider::All()) {
    if (collider->isObstacle) clearance.Add(*collider);
  }
  mesh.emplace(clearance, kRouteRoom);
}

Route PathGraph::Plan(Vec2 from, Vec2 to) const {
  // Brushing an obstacle is no reason for a search: the agent slides past it.
  constexpr float kBrushingRoom = kRoom / 2;
  const Vec2 goal = clearance.FirstClearPoint(to, from, kBrushingRoom);
  if (!mesh || clearance.IsClear(from, goal, kBrushingRoom)) return {};

  Route route = mesh->Find(from, goal);
  // The polygons' shapes can put needless bends into a way.
  int skipped = 0;
  while (skipped + 1 < route.count && clearance.IsClear(from, route.corners[skipped + 1], kRoom)) ++skipped;
  std::shift_left(route.corners.begin(), route.corners.end(), skipped);
  route.count -= skipped;
  return route;
}

}  // namespace ink

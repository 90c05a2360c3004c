#pragma once

#include <optional>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace ink {

/// Where path agents may walk: a flat square round the origin, less the colliders that are obstacles.
class PathGraph : public Component {
 public:
  /// How far an agent's middle stays from obstacles.
  static constexpr float kRoom = 0.8F;

  int side = 240;

  /// Takes in the obstacles as they stand now. Until the first scan the ground is all open.
  void Scan();

  const ClearanceField& Clearance() const { return clearance; }
  /// No corners when the straight line is free. A goal inside an obstacle is approached from the walker's side.
  Route Plan(Vec2 from, Vec2 to) const;

  void OnEnabled() override;

 private:
  ClearanceField clearance;
  std::optional<NavMesh> mesh;
};

}  // namespace ink

#pragma once

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace ink {

/// Walks its node toward another one, round obstacles, and turns it the way it goes. Walking or not, a running
/// agent keeps out of obstacles and of its neighbours. It never changes the node's height.
class PathAgent : public Component {
 public:
  enum class Kind {
    Walker,
    Flyer,    ///< passes over obstacles and minds only other flyers
    Barrier,  ///< never moves, and stops the walkers of other teams
  };

  // Set by the template.
  Kind kind = Kind::Walker;
  int team = 0;
  float radius = 0.8F;  ///< world units, whatever the node's scale

  Ref<Node> destination;
  float maxSpeed = 0;
  /// While off, the agent neither searches nor walks.
  bool walking = false;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Crowd;

  int place = 0;  ///< in the crowd's list
  int framesToPlan = 0;
  int nextCorner = 0;
  const Node* plannedFor = nullptr;  ///< only ever compared
  Route route;
};

}  // namespace ink

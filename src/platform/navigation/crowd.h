#pragma once

#include <vector>

#include "platform/base/per_run.h"
#include "platform/navigation/path_agent.h"

namespace ink {

class PathGraph;

/// Moves all running path agents together, once a frame.
class Crowd {
 public:
  static Crowd& Instance() { return PerRun<Crowd>(); }

  Ref<PathGraph> graph;

  void Add(PathAgent& agent);
  void Remove(PathAgent& agent);
  void Step();

 private:
  /// What the search for neighbours needs of an agent, packed.
  struct Body {
    Vec2 position;
    float radius = 0;
    int nextInCell = -1;
    Vec2 shove;  ///< how far its neighbours overlap it
    PathAgent::Kind kind{};
    int team = 0;
  };

  Vec2 Walk(PathAgent& agent, Vec2 position, float seconds);
  void FindOverlaps();
  static void Overlap(Body& large, Body& small);

  std::vector<PathAgent*> agents;
  std::vector<Body> bodies;
  std::vector<int> cells;  ///< of each body
  std::vector<int> firstInCell;
  int stagger = 0;
};

}  // namespace ink

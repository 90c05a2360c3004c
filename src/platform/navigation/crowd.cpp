/*
 * Moves the enabled agents in three passes over arrays that share one index. Step first walks each
 * agent towards its destination and packs the result into bodies, then FindOverlaps gathers how
 * neighbours press on each other, and last the shoves are applied and the nodes moved. Since
 * agents, bodies and cells are matched by index, agents must not be added or removed while Step
 * runs.
 */
#include "platform/navigation/crowd.h"

#include "platform/navigation/path_graph.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

constexpr int kFramesBetweenPlans = 30;
// A corner counts as reached within this distance, so agents round it off instead of crowding onto
// one point.
constexpr float kCornerRadius = 0.9F;
constexpr float kTurnShare = 0.15F;  // of the way to the new heading, each frame

// Overlaps ease apart over several frames, which keeps a dense crowd from trembling.
constexpr float kShoveShare = 0.35F;
constexpr float kFastestShove = 7;  // units a second
// Shorter shoves are dropped, and an agent this close to its aim stays put.
constexpr float kSlightestShove = 0.004F;
/// Bodies closer than this, in units, count as on the same spot, and are pushed apart along kSameSpotApart.
constexpr float kSameSpot = 1e-4F;
constexpr Vec2 kSameSpotApart{0.6F, 0.8F};

// The grid of neighbours wraps round, so it needs no bounds.
constexpr float kCellSize = 1.6F;
// Must be a power of two, for the masks in CellIndex. Places 128 cells apart share a cell, which
// costs only a distance check in Overlap.
constexpr int kCellsAcross = 128;

// The offset is added before the cast so that it rounds down: -0.5 and 0.5 become cells 99999 and
// 100000, where a bare cast would put both in 0. The clamp keeps the cast within int.
int CellOf(float coordinate) {
  constexpr float kFarAway = 1e5F;
  return static_cast<int>(std::clamp(coordinate / kCellSize, -kFarAway, kFarAway) + kFarAway);
}

int CellIndex(int column, int row) { return (row & (kCellsAcross - 1)) * kCellsAcross + (column & (kCellsAcross - 1)); }

}  // namespace

void PathAgent::OnEnabled() { Crowd::Instance().Add(*this); }

void PathAgent::OnDisabled() { Crowd::Instance().Remove(*this); }

void Crowd::Add(PathAgent& agent) {
  agent.place = static_cast<int>(agents.size());
  agents.push_back(&agent);
}

// The last agent takes the freed place, so removal needs no search but changes the order. The
// agent must be in the list, as its place is used unchecked.
void Crowd::Remove(PathAgent& agent) {
  agents[agent.place] = agents.back();
  agents[agent.place]->place = agent.place;
  agents.pop_back();
}

void Crowd::Step() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;

  bodies.resize(agents.size());
  for (std::size_t i = 0; i < agents.size(); ++i) {
    PathAgent& agent = *agents[i];
    Vec2 position = OnGround(agent.Position());
    if (agent.walking && agent.destination) position = Walk(agent, position, seconds);
    bodies[i] = {.position = position, .radius = agent.radius, .kind = agent.kind, .team = agent.team};
  }

  FindOverlaps();

  const ClearanceField* clearance = graph ? &graph->Clearance() : nullptr;
  for (std::size_t i = 0; i < agents.size(); ++i) {
    const Body& body = bodies[i];
    if (body.kind == PathAgent::Kind::Barrier) continue;
    Vec2 position = body.position;
    const float overlap = glm::length(body.shove);
    // An overlap of 1 asks for 0.35, but at 60 frames a second the speed limit allows 7 / 60,
    // about 0.117.
    const float shove = std::min(overlap * kShoveShare, kFastestShove * seconds);
    // The threshold also keeps the division from an overlap of zero.
    if (shove > kSlightestShove) position += body.shove * (shove / overlap);
    // Comes after the shove, so that neighbours cannot press a walker into an obstacle for good.
    if (clearance != nullptr && body.kind == PathAgent::Kind::Walker)
      position = clearance->PushedOut(position, PathGraph::kRoom);

    Node& node = agents[i]->GetNode();
    const Vec3 before = node.Position();
    if (position != OnGround(before)) node.SetPosition({position.x, before.y, position.y});
  }
}

// Returns the new place without moving the node, but turns the node at once. Only walkers plan a
// route; other kinds head straight for the destination.
Vec2 Crowd::Walk(PathAgent& agent, Vec2 position, float seconds) {
  Vec2 aim = OnGround(agent.destination->Position());
  if (agent.kind == PathAgent::Kind::Walker && graph) {
    const bool newDestination = agent.destination != agent.plannedFor;
    // The countdown also replans for an unchanged destination, since that may itself be moving.
    if (newDestination || --agent.framesToPlan <= 0) {
      agent.route = graph->Plan(position, aim);
      agent.nextCorner = 0;
      agent.plannedFor = agent.destination.Get();
      // A wave that sets off together must not go on planning together.
      agent.framesToPlan = kFramesBetweenPlans;
      // Steps of 7 run through all 30 values before repeating, so the first wait lies between 15
      // and 44 frames: a stagger of 7 gives 22, the next 29.
      if (newDestination)
        agent.framesToPlan += (stagger = (stagger + 7) % kFramesBetweenPlans) - kFramesBetweenPlans / 2;
    }
    const Route& route = agent.route;
    while (agent.nextCorner < route.count && glm::distance(position, route.corners[agent.nextCorner]) < kCornerRadius) {
      ++agent.nextCorner;
    }
    if (agent.nextCorner < route.count) {
      aim = route.corners[agent.nextCorner];
    } else if (route.fallsShort) {
      // The destination cannot be reached, so the agent waits at the route's end instead of
      // heading straight into what blocks it.
      return position;
    }
  }

  const Vec2 way = aim - position;
  const float distance = glm::length(way);
  // Also keeps the division by distance below from zero.
  if (distance < kSlightestShove) return position;
  Node& node = agent.GetNode();
  node.SetRotation(Blend(node.Rotation(), HeadingRotation({way.x, 0, way.y}), kTurnShare));
  // The cap at 1 makes the last step land on the aim instead of beyond it.
  return position + way * std::min(agent.maxSpeed * seconds / distance, 1.F);
}

// Each cell holds a linked list: firstInCell has the index of its first body, nextInCell leads to
// the next, and -1 ends it.
void Crowd::FindOverlaps() {
  firstInCell.resize(static_cast<std::size_t>(kCellsAcross) * kCellsAcross, -1);
  cells.resize(bodies.size());
  for (int i = 0; i < std::ssize(bodies); ++i) {
    cells[i] = CellIndex(CellOf(bodies[i].position.x), CellOf(bodies[i].position.y));
    bodies[i].nextInCell = std::exchange(firstInCell[cells[i]], i);
  }

  // Each pair is found by its larger body, so that only the few large ones search widely.
  for (int i = 0; i < std::ssize(bodies); ++i) {
    Body& body = bodies[i];
    // The other radius is no larger, so no touching centre lies beyond twice this one. Radii must
    // stay below about 50 units, or the search would wrap round the grid and meet a pair twice.
    const float reach = 2 * body.radius;
    const IVec2 low{CellOf(body.position.x - reach), CellOf(body.position.y - reach)};
    const IVec2 high{CellOf(body.position.x + reach), CellOf(body.position.y + reach)};
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) {
        for (int j = firstInCell[CellIndex(column, row)]; j >= 0; j = bodies[j].nextInCell) {
          Body& other = bodies[j];
          // Equal radii are settled by index, so such a pair is handled once and a body never
          // meets itself.
          if (other.radius < body.radius || (other.radius == body.radius && j > i)) Overlap(body, other);
        }
      }
    }
  }
  // Clears only the cells in use, which leaves the whole grid at -1 for the next call.
  for (const int cell : cells) firstInCell[cell] = -1;
}

void Crowd::Overlap(Body& large, Body& small) {
  using Kind = PathAgent::Kind;
  const Vec2 apart = small.position - large.position;
  const float squared = glm::dot(apart, apart);
  const float touching = large.radius + small.radius;
  // Flyers meet only flyers; they pass over walkers and barriers.
  if (squared >= Square(touching) || (large.kind == Kind::Flyer) != (small.kind == Kind::Flyer)) return;

  const float distance = std::sqrt(squared);
  const Vec2 overlap = (distance > kSameSpot ? apart / distance : kSameSpotApart) * (touching - distance);
  if (large.kind == Kind::Barrier || small.kind == Kind::Barrier) {
    // Barriers let their own team through.
    if (large.team == small.team) return;
    // Unlike a shove, this moves the walker out by the full overlap at once, so a barrier cannot
    // be pressed through little by little.
    if (small.kind == Kind::Walker) small.position += overlap;
    if (large.kind == Kind::Walker) large.position -= overlap;
    return;
  }
  // The heavier of the two gives way less.
  const float smallGives = Square(large.radius) / (Square(large.radius) + Square(small.radius));
  // Radius squared stands for weight: with radii 2 and 1, the small body takes 4 / 5 of the
  // overlap and the large one 1 / 5.
  small.shove += overlap * smallGives;
  large.shove -= overlap * (1 - smallGives);
}

}  // namespace ink

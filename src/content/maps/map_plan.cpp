/*
 * Turns a plan into nodes and colliders: a flat painted ground, scenery, pools, the headquarters'
 * footprint and the points where waves come in. BuildMap calls one helper for each part, and each
 * adds its own children to the root. Scenery and water hang under a parent turned by kFieldTurn,
 * while the wave points are turned one by one through FieldPoint. Two marks do separate work: an
 * obstacle is walked round, and a DotMask keeps troops from being drawn there; pools carry both.
 */
#include "content/maps/map_plan.h"

#include <array>
#include <string>

#include "platform/base/failure.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"

namespace ink::content {
namespace {

/// The field's frame is turned so that its axes are the screen's.
constexpr Vec3 kFieldTurn{0, -45, 0};
/// Troops are not drawn on the headquarters, nor right against its walls.
constexpr float kFootprintRadius = 8;
/// As tall as the keep's roof, so that a touch on it places nothing, while the ground just behind it stays open.
constexpr float kFootprintHeight = 11;
/// Its walls, without the corner towers' bulge, so that enemies come within 7 of its middle.
constexpr float kKeepRadius = 5.2F;

/// The part of a piece of scenery that units walk round, in the model's own units.
struct Blocker {
  Collider::Shape shape = Collider::Shape::Cylinder;
  // From the piece's own origin. Its y is half the height, so that the blocker stands on the
  // ground.
  Vec3 center;
  // Full extents, not halves. For a cylinder x and z are diameters: the pine's 3.4 blocks 1.7 to
  // each side.
  Vec3 size;
};

// With no blockers the piece is only looked at and units walk through it, as with a bush. Several
// blockers make a shape that one cannot: the ruin's long wall, 10 wide, and a second box at its
// left end form an L.
struct PropKind {
  std::string_view model;
  std::vector<Blocker> blockers;
};

// A model needs a row here before a plan may name it, even if it blocks nothing. The table is made
// once and kept, so the references that KindOf returns stay valid.
const std::vector<PropKind>& Kinds() {
  using enum Collider::Shape;
  // Trees block by the lower part of their crowns, so that nobody walks through a trunk's shadow.
  static const std::vector<PropKind> kinds{
      {"pine", {{Cylinder, {0, 2, 0}, {3.4F, 4, 3.4F}}}},
      {"oak", {{Cylinder, {0, 2, 0}, {4.2F, 4, 4.2F}}}},
      {"oak_autumn", {{Cylinder, {0, 2, 0}, {4.2F, 4, 4.2F}}}},
      {"rock", {{Cylinder, {0.6F, 1.2F, -0.3F}, {5, 2.4F, 5}}}},
      {"boulder", {{Cylinder, {0, 1.6F, 0}, {6.4F, 3.2F, 6.4F}}}},
      {"ruin", {{Box, {0, 3, 0}, {10, 6, 1.6F}}, {Box, {-4.3F, 2.6F, -3.1F}, {1.5F, 5.2F, 5}}}},
      {"fence", {{Box, {0, 1, 0}, {7.2F, 2, 0.8F}}}},
      {"haystack", {{Cylinder, {0, 1.2F, 0}, {4, 2.4F, 4}}}},
      {"cart", {{Box, {0, 1.2F, 0}, {3.2F, 2.4F, 5.6F}}}},
      {"bush", {}},
      {"tuft", {}},
      {"flowers", {}},
      {"flowers_yellow", {}},
      {"bridge", {}},
      {"hive_mound", {{Cylinder, {0, 2, 0}, {8.4F, 4, 8.4F}}}},
      {"hive_spire", {{Cylinder, {0, 2, 0}, {4.6F, 4, 4.6F}}}},
      {"husk", {{Cylinder, {0, 1, 0}, {5, 2, 5}}}},
      {"rock_loam", {{Cylinder, {0.6F, 1.2F, -0.3F}, {5, 2.4F, 5}}}},
      {"eggs", {}},
      {"cliff", {{Box, {0, 4, 0}, {15.6F, 8, 5.8F}}}},
      {"wall_ruin", {{Box, {0, 2.5F, 0}, {14, 5, 2.6F}}}},
      {"tower_ruin", {{Cylinder, {0, 3, 0}, {8, 6, 8}}}},
      {"wreck", {{Box, {0, 1.2F, 0}, {4.6F, 2.4F, 7.4F}}}},
      {"pillar", {{Box, {-0.5F, 1.2F, 0.3F}, {11, 2.4F, 3}}}},
      {"crates", {{Box, {0, 1.5F, 0}, {4.4F, 3, 2.4F}}}},
      {"brazier", {{Box, {0, 1, 0}, {2.4F, 2, 2.4F}}}},
      {"rubble", {}},
      {"banner", {}},
      {"mesa", {{Box, {0, 4, 0.2F}, {12, 8, 8.6F}}}},
      {"spire", {{Cylinder, {0, 2, 0}, {4.6F, 4, 4.4F}}}},
      {"cactus", {{Cylinder, {0, 1, 0}, {1.4F, 2, 1.4F}}}},
      {"palm", {{Cylinder, {0.3F, 1, 0}, {1.6F, 2, 1.6F}}}},
      {"sandbags", {{Box, {0, 0.75F, 0}, {6.6F, 1.5F, 1.1F}}}},
      {"bones", {}},
      {"scrub", {}},
      {"dune", {}},
      {"fir_snow", {{Cylinder, {0, 2, 0}, {3.4F, 4, 3.4F}}}},
      {"rock_frost", {{Cylinder, {0.6F, 1.2F, -0.3F}, {5, 2.4F, 5}}}},
      {"ice_shard", {{Cylinder, {0, 1, 0}, {3, 2, 3}}}},
      {"cabin", {{Box, {0, 2, 0}, {6.6F, 4, 5.6F}}}},
      {"radar", {{Cylinder, {0, 2, 0}, {7.2F, 4, 7.2F}}}},
      {"ice_floe", {}},
      {"drift", {}},
      {"willow", {{Cylinder, {0.3F, 2, 0}, {6, 4, 6}}}},
      {"dead_tree", {{Cylinder, {0, 1, 0}, {2.4F, 2, 2.4F}}}},
      {"stilt_hut", {{Box, {0, 2, -0.6F}, {5.8F, 4, 7.6F}}}},
      {"mossy_stone", {{Cylinder, {0.6F, 1.2F, -0.3F}, {5, 2.4F, 4.4F}}}},
      {"reeds", {}},
      {"lilies", {}},
      {"boardwalk", {}},
      {"basalt", {{Cylinder, {0.3F, 2, -0.2F}, {6, 4, 6}}}},
      {"charred_tree", {{Cylinder, {0, 1, 0}, {2.4F, 2, 2.4F}}}},
      {"ember_rock", {{Cylinder, {0.6F, 1.1F, 0.3F}, {5.6F, 2.2F, 4.6F}}}},
      {"crater", {{Cylinder, {0, 1, 0}, {12, 2, 12}}}},
      {"refinery", {{Box, {-0.2F, 2, 0.4F}, {14, 4, 7}}, {Cylinder, {0.6F, 3, 3.6F}, {2.2F, 6, 2.2F}}}},
      {"cinders", {}},
      {"toadstools", {}},
  };
  return kinds;
}

// An unknown name has to stop the build here, because there is no kind to return.
const PropKind& KindOf(std::string_view model) {
  for (const PropKind& kind : Kinds()) {
    if (kind.model == model) return kind;
  }
  Fail("the map names a piece of scenery \"{}\" that has no kind", model);
}

// Hands the collider back so that the caller can mark it as an obstacle; the ground and the
// footprint's mask are left unmarked.
Collider& AddCollider(Node& node, Collider::Shape shape, Vec3 center, Vec3 size) {
  Collider& collider = node.Add<Collider>();
  collider.shape = shape;
  collider.center = center;
  collider.size = size;
  return collider;
}

/// Ground where no troop may be drawn.
Collider& AddDotMask(Node& parent, std::string name, Vec3 place, Vec3 size) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLayer(LayerNamed("DotMask"));
  node.SetTag("DotMask");
  node.SetLocalPosition(place);
  // Lifted by half its height, so that the given place is the middle of its base.
  return AddCollider(node, Collider::Shape::Cylinder, {0, size.y / 2, 0}, size);
}

// Not turned like the scenery, because its model lies on the world's axes. Its collider has no
// height and lies at 0, level with the feet of the scenery.
void AddGround(Node& root, std::string_view model) {
  Node& ground = root.AddChild("Ground");
  ground.SetLayer(LayerNamed("Ground"));
  auto& view = ground.Add<ModelView>(std::string("Model/Map/") + std::string(model));
  view.showsShadow = false;
  view.material.paintExtent = kFieldSide;
  // As wide and deep as the paint, so that a touch's texture coordinate is the paint's.
  AddCollider(ground, Collider::Shape::Box, {}, {kFieldSide, 0, kFieldSide});
}

void AddScenery(Node& root, const std::vector<PropRow>& rows) {
  Node& scenery = root.AddChild("Scenery");
  scenery.SetLocalAngles(kFieldTurn);
  for (const PropRow& row : rows) {
    const PropKind& kind = KindOf(row.model);
    const std::string path = "Model/Prop/" + std::string(row.model);
    for (const PropPlace& place : row.places) {
      Node& prop = scenery.AddChild(std::string(row.model));
      prop.SetLocalPosition({place.x, 0, place.z});
      prop.SetLocalAngles({0, place.heading, 0});
      // The scale goes on the node alone and the blockers are passed on unscaled, in the model's
      // units. Multiplying their sizes as well would count it twice.
      prop.SetLocalScale(place.scale);
      prop.Add<ModelView>(path);
      for (const Blocker& blocker : kind.blockers)
        AddCollider(prop, blocker.shape, blocker.center, blocker.size).isObstacle = true;
    }
  }
}

void AddWater(Node& root, const std::vector<Pool>& pools) {
  constexpr float kDepth = 1;
  Node& water = root.AddChild("Water");
  water.SetLocalAngles(kFieldTurn);
  for (const Pool& pool : pools) {
    const float width = 2 * pool.radius;
    // Sunk by half its depth, so that the collider reaches from 0.5 below the ground to 0.5 above
    // it and is met by touches and by units alike.
    AddDotMask(water, "Pool", {pool.center.x, -kDepth / 2, pool.center.y}, {width, kDepth, width}).isObstacle = true;
  }
}

// Two upright cylinders round the origin: a wide one, 8 in radius, that only forbids drawing, and
// inside it the keep, 5.2 in radius and 6 high, that only blocks walking. Units may therefore
// enter the ring between them, where no troop can be drawn.
void AddFootprint(Node& root) {
  Node& footprint = root.AddChild("Headquarters");
  const float width = 2 * kFootprintRadius;
  AddDotMask(footprint, "DotMask", {}, {width, kFootprintHeight, width});
  Node& keep = footprint.AddChild("Keep");
  AddCollider(keep, Collider::Shape::Cylinder, {0, 3, 0}, {2 * kKeepRadius, 6, 2 * kKeepRadius}).isObstacle = true;
}

// The parent stays unturned because FieldPoint has already turned each place; turning both would
// swing the points by 90 degrees. The node names, spelled as they are, belong to what a map
// template offers.
void AddPoints(Node& root, const std::vector<Vec2>& bornPoints) {
  Node& born = root.AddChild("BornPiont");
  for (const Vec2& place : bornPoints) born.AddChild("point").SetLocalPosition(FieldPoint(place));
  root.AddChild("metPoint");
}

}  // namespace

// {0, 100}, straight up the screen, becomes about (-70.7, 0, 70.7), on the far side of the origin
// from the camera. The ground is a square on the world's axes, so in this frame it is a diamond: a
// place lies on it while |x| + |z| is at most about 169.
Vec3 FieldPoint(Vec2 place) { return EulerRotation(kFieldTurn) * Vec3(place.x, 0, place.y); }

// Expects a fresh root, since it only adds; a second call would double every part.
void BuildMap(Node& root, const MapPlan& plan) {
  AddGround(root, plan.ground);
  AddScenery(root, plan.props);
  AddWater(root, plan.water);
  AddFootprint(root);
  AddPoints(root, plan.bornPoints);
}

}  // namespace ink::content

/*
 * Lays each map into the battle's world and checks that it can be played on: spawn points, walking
 * routes, where troops may be drawn, painted strokes and triangle counts. The fixture registers
 * the templates and builds the battlefield once per test, and Lay then swaps maps under one parent
 * node. Path tests must rescan the graph after laying a map and before sending walkers. The
 * picture tests add a window and a renderer and read pixels back from drawn frames.
 */
#include "content/maps/battlefield.h"
#include "content/effects/commander_effects.h"
#include "content/maps/arena_maps.h"
#include "content/maps/ashland_maps.h"
#include "content/maps/desert_maps.h"
#include "content/maps/map_plan.h"
#include "content/maps/marsh_maps.h"
#include "content/maps/meadow_maps.h"
#include "content/maps/snow_maps.h"
#include "content/units/defences.h"
#include "content/units/enemies.h"
#include "data/levels/enemy_models.h"
#include "platform/host/screen.h"
#include "platform/host/window.h"
#include "platform/navigation/path_agent.h"
#include "platform/navigation/path_graph.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace ink {
namespace {

// The maps that the looping tests go through. A new map needs its name here and its register call
// in the fixture's constructor.
constexpr std::array kMaps{"Environment/meadow_1",  "Environment/meadow_2",  "Environment/meadow_3",
                           "Environment/desert_1",  "Environment/desert_2",  "Environment/desert_3",
                           "Environment/snow_1",    "Environment/snow_2",    "Environment/snow_3",
                           "Environment/marsh_1",   "Environment/marsh_2",   "Environment/marsh_3",
                           "Environment/ashland_1", "Environment/ashland_2", "Environment/ashland_3",
                           "Environment/hive",      "Environment/bossscene"};

/// The battle's world as the game scene has it, with one map laid out at a time.
class BattlefieldTest : public EngineTest {
 protected:
  BattlefieldTest() {
    // Set before the battlefield is built, so that the camera works with the portrait size on
    // which the touch points and viewport checks rest.
    Screen::Instance().size = {750, 1334};
    content::RegisterHeadquarters();
    content::RegisterMeadowMaps();
    content::RegisterDesertMaps();
    content::RegisterSnowMaps();
    content::RegisterArenaMaps();
    content::RegisterMarshMaps();
    content::RegisterAshlandMaps();
    content::RegisterCommanderEffects();
    content::RegisterDefences();
    content::BuildBattlefield(Node::Create("Canvas"));
    Frames(1);
  }

  Node& Lay(const char* map) {
    // The old map goes at once, so that its colliders and spawn points are not still there beside
    // the new one's; the frame after laying lets the new map settle in.
    for (Node* old : box.Children()) old->DestroyNow();
    Node& laid = Make(map, &box);
    Frames(1);
    return laid;
  }

  static std::vector<Vec3> BornPoints(const Node& map) {
    std::vector<Vec3> points;
    for (const Node* point : map.Find("BornPiont")->Children()) points.push_back(point->Position());
    return points;
  }

  // As a member with an initialiser, this parent node exists before the constructor's body runs.
  Node& box = Node::Create("maps");
};

// Sends a walker from both ends of every possible group, since a group's far end may stand behind
// an obstacle that its spawn point clears.
TEST_F(BattlefieldTest, WavesComeFromSeveralSidesOutOfViewAndWalkToTheHeadquarters) {
  constexpr float kReach = 7;  // the least range of any enemy against the headquarters, with room to spare
  constexpr float kWalkingSpeed = 6;
  constexpr Vec3 kFirstGroup{-50, 0, 50};
  // The far ends of the meadow's longest groups, which stand in two ranks or two files of ten, 2 apart.
  constexpr std::array kGroupEnds{Vec3(0), Vec3(18, 0, 0), Vec3(0, 0, 18)};
  const Camera& camera = *Camera::Main();
  for (const char* map : kMaps) {
    SCOPED_TRACE(map);
    std::vector<Vec3> starts{kFirstGroup};
    const std::vector<Vec3> points = BornPoints(Lay(map));
    ASSERT_GE(points.size(), 3U);
    for (const Vec3& point : points) {
      const Vec3 seen = camera.WorldToViewport(point);
      // Viewport coordinates run from 0 to 1 across the screen, so one of them outside that range
      // puts the point out of view.
      EXPECT_TRUE(seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) << "in view at " << point.x << ", " << point.z;
      // Using seen.z on both sides cancels depth and leaves the distance from the screen's middle.
      // A point at (1.2, 0.5) is 0.7 away and passes; one at (1.6, 0.5) is 1.1 away and is too
      // far.
      EXPECT_LT(glm::length(seen - Vec3(0.5F, 0.5F, seen.z)), 1) << "far out of view at " << point.x << ", " << point.z;
      // Ten units 2 apart put the last one 9 * 2 = 18 from the spawn point, along x or along z.
      for (const Vec3& end : kGroupEnds) starts.push_back(point + end);
    }
    // Scanned after the map is laid, so that the routes go round this map's obstacles and not the
    // previous one's.
    Scene::Instance().Find("/PathFinder")->Require<PathGraph>().Scan();
    std::vector<Ref<PathAgent>> walkers;
    for (const Vec3& start : starts) {
      EXPECT_LT(std::max(std::abs(start.x), std::abs(start.z)), content::kFieldSide / 2) << "off the path graph";
      PathAgent& walker = Node::Create("walker").Add<PathAgent>();
      walker.GetNode().SetPosition(start);
      walker.destination = Scene::Instance().Find("/Stronghold");
      walker.maxSpeed = kWalkingSpeed;
      walker.walking = true;
      walkers.emplace_back(walker);
    }
    // At speed 6 this allows a path of up to 45 * 6 = 270 units, detours included.
    Wait(45);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      // Distance is measured from the origin, where the headquarters stands.
      EXPECT_LT(glm::length(OnGround(walkers[i]->Position())), kReach) << "from " << starts[i].x << ", " << starts[i].z;
      walkers[i]->GetNode().DestroyNow();
    }
  }
}

/// A bonus boss starts where the parked headquarters stood and goes after the troops wherever they were drawn. At the
/// bosses' greatest width, slowest pace and shortest reach, its arena's gates are wide enough for it all the way in,
/// and it comes within reach of open ground all over the arena, gates and corners too.
TEST_F(BattlefieldTest, TheBonusBossFitsThroughItsArenaAndReachesTroopsAllOverIt) {
  constexpr float kYard = 12;  // where a gate's way meets the open middle
  constexpr std::array kTroops{Vec2(-22, 0),  Vec2(22, 0),  Vec2(0, -42), Vec2(-18, -36), Vec2(17, -40),
                               Vec2(-24, 72), Vec2(14, 72), Vec2(0, 92),  Vec2(-36, 12),  Vec2(-16, 40)};
  content::RegisterEnemies();
  // Gathers the worst value of each stat over all bosses, starting from the opposite extremes. The
  // mix may match no single boss, but a route that serves it serves each of them.
  float radius = 0;
  float speed = std::numeric_limits<float>::max();
  float reach = std::numeric_limits<float>::max();
  for (const MonsterVO& row : BonusMonsterModel::Instance().Current().Rows()) {
    // Loaded inactive, as only its radius is read before it is destroyed.
    Node& boss = Template::Load("Entity/BonusEnemy/" + row.ModelName).MakeInactive();
    radius = std::max(radius, boss.Require<PathAgent>().radius);
    boss.DestroyNow();
    speed = std::min(speed, row.EnemySpeed * 10);
    reach = std::min(reach, row.EnemyRange);
  }
  const Node& arena = Lay("Environment/bossscene");
  // Moved far away before the scan, so that the graph treats the middle of the arena as free
  // ground.
  Scene::Instance().Find("/Stronghold")->SetPosition(Vec3(1000));
  PathGraph& graph = Scene::Instance().Find("/PathFinder")->Require<PathGraph>();
  graph.Scan();

  for (const Vec3& gate : BornPoints(arena)) {
    const Vec2 from = OnGround(gate);
    float narrowest = ClearanceField::kOpen;
    // Samples the straight way in every half unit, from the gate until 12 from the middle. A gate
    // 60 out is checked over 48 units.
    for (float along = 0; along < glm::length(from) - kYard; along += 0.5F)
      narrowest = std::min(narrowest, graph.Clearance().At(from - Direction(from) * along));
    EXPECT_GE(narrowest, radius) << "the way in from " << gate.x << ", " << gate.z;
  }
  for (const Vec2& troop : kTroops) {
    Node& target = Node::Create("troop");
    target.SetPosition(content::FieldPoint(troop));
    // Gets no position, so it starts at the origin, where the headquarters stood.
    PathAgent& boss = Node::Create("boss").Add<PathAgent>();
    boss.radius = radius;
    boss.destination = target;
    boss.maxSpeed = speed;
    boss.walking = true;
    // Twice the straight-line time, to allow for detours, plus 3 s. At speed 6, a troop 42 away
    // would get 2 * 42 / 6 + 3 = 17 s.
    Wait(2 * glm::length(troop) / speed + 3);
    EXPECT_LT(glm::distance(OnGround(boss.Position()), OnGround(target.Position())), reach)
        << troop.x << ", " << troop.y;
    boss.GetNode().DestroyNow();
    target.DestroyNow();
  }
}

TEST_F(BattlefieldTest, TroopsAreNotDrawnOnWaterOrTheHeadquartersButAreOnOpenGround) {
  // Looks straight down from height 10 for a collider on the DotMask layer that carries the
  // DotMask tag too.
  const auto masked = [](Vec3 point) {
    const std::optional<RayHit> hit = Raycast({{point.x, 10, point.z}, -kUp}, 100, LayerNamed("DotMask"));
    return hit && hit->collider->GetNode().Tag() == "DotMask";
  };
  for (const char* map : kMaps) {
    SCOPED_TRACE(map);
    const Node& laid = Lay(map);
    EXPECT_TRUE(masked({}));
    EXPECT_TRUE(masked(content::FieldPoint({6, 4})));
    const Node& water = *laid.Find("Water");
    // Without this, a map whose water group is empty would pass the loop below unchecked.
    ASSERT_GT(water.ChildCount(), 0);
    for (const Node* pool : water.Children()) EXPECT_TRUE(masked(pool->Position()));
    for (const Vec2& open : {Vec2(0, -30), Vec2(10, 25), Vec2(-12, -12)})
      EXPECT_FALSE(masked(content::FieldPoint(open))) << open.x << ", " << open.y;
  }
}

/// What the battle camera sees at the real window's size.
class BattlefieldPictureTest : public BattlefieldTest {
 protected:
  std::uint32_t PixelAt(Vec2 fromTopLeft) {
    // Draws a new frame for every reading, so that paint added since the last one shows.
    renderer.Draw();
    return renderer.Read().At(static_cast<int>(fromTopLeft.x), static_cast<int>(fromTopLeft.y));
  }
  /// How bright a pixel looks, 0 to 255, by the weights of the eye's response to red, green and blue.
  static float Luma(std::uint32_t pixel) {
    // Red sits in the lowest byte, then green, then blue. The shift binds before the mask, and the
    // weights add up to 1, so white gives 255.
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    return 0.2126F * channel(0) + 0.7152F * channel(8) + 0.0722F * channel(16);
  }

  // Must stay above the renderer: members are built in order of declaration, so the window is
  // there first and goes last.
  Window window{{.offScreen = true}};
  Renderer renderer;
};

TEST_F(BattlefieldPictureTest, AStrokePaintedWhereARayHitsShowsThereOnTheGround) {
  constexpr float kPen = 4;  // texels
  RenderTexture paint({1024, 1024});
  const Camera& camera = *Camera::Main();
  for (const char* map : kMaps) {
    SCOPED_TRACE(map);
    Node& ground = *Lay(map).Find("Ground");
    ground.Require<ModelView>().material.SetTexture("_PaintTex", &paint);
    for (const Vec2& touch : {Vec2(375, 900), Vec2(200, 1150), Vec2(560, 760), Vec2(300, 420)}) {
      SCOPED_TRACE(testing::Message() << touch.x << ", " << touch.y);
      // Wipes the previous touch's stroke, which could otherwise brighten the pixels read before
      // painting.
      paint.Clear();
      // Touches count y down from the top while the ray takes it up from the bottom: 900 becomes
      // 1334 - 900 = 434.
      const Ray ray = camera.ScreenRay({touch.x, 1334 - touch.y});
      // Both layers are searched, so a mask lying over the ground would be hit first and fail the
      // check that follows.
      const std::optional<RayHit> hit = Raycast(ray, 1000, LayerNamed("Ground") | LayerNamed("DotMask"));
      ASSERT_TRUE(hit && hit->collider->GetNode().IsInside(ground))
          << (hit ? hit->collider->GetNode().Path() : "nothing") << " " << (hit ? hit->point.x : 0) << ","
          << (hit ? hit->point.z : 0);
      const Vec2 aside = touch + Vec2(0, 40);
      const float before = Luma(PixelAt(touch));
      const std::uint32_t besideBefore = PixelAt(aside);
      // As the stroke is painted: x by u, and y down from the top by v.
      const Vec2 texel{hit->uv.x * 1024, 1024 - hit->uv.y * 1024};
      paint.DrawQuad(
          {{texel + Vec2(-kPen, -kPen), texel + Vec2(kPen, -kPen), texel + Vec2(kPen), texel + Vec2(-kPen, kPen)}});
      // The white stroke stands out of every ground, the bright snow's too, by a clear step in brightness.
      constexpr float kStep = 40;
      const float after = Luma(PixelAt(touch));
      EXPECT_GT(after, 225);
      // With white at 255, a step of 40 can only be met where the bare ground is no brighter than
      // 215.
      EXPECT_GE(after - before, kStep) << "ground " << before << ", stroke " << after;
      EXPECT_EQ(PixelAt(aside), besideBefore) << "only where it was painted";
    }
  }
}

TEST_F(BattlefieldPictureTest, EachMapKeepsToItsTriangles) {
  constexpr int kBudget = 6000;
  Lay(kMaps[0]);
  for (Node* old : box.Children()) old->DestroyNow();
  renderer.Draw();
  // The count for the scene without a map, taken off each total below so that the budget covers
  // the map's own triangles. The stats belong to the latest draw, so each reading follows one.
  const int withoutMap = renderer.LastStats().triangles;
  for (const char* map : kMaps) {
    Lay(map);
    renderer.Draw();
    EXPECT_LE(renderer.LastStats().triangles - withoutMap, kBudget) << map;
  }
}

}  // namespace
}  // namespace ink

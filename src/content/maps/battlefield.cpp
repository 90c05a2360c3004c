/*
 * Builds the fixed part of a battle scene and registers the templates of the headquarters.
 * BuildBattlefield makes the camera, the light, one node for each manager or box of the fight, and
 * the headquarters with its bar on the canvas. It makes the first stage, the shield, the heal and
 * the ink burst by name, so RegisterHeadquarters has to run before it. Positions written in the
 * field's frame pass through FieldPoint, so that they agree with the maps.
 */
#include "content/maps/battlefield.h"

#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/field/enemy_box.h"
#include "battle/field/scene_arrangement_box.h"
#include "battle/field/soldiers_box.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/stronghold_entity.h"
#include "battle_ui/cam_ctr.h"
#include "content/maps/map_plan.h"
#include "content/ui/kit/kit.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/path_graph.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

// Equal and opposite x and z put the eye on the world's diagonal, which is why the field's frame
// is turned by 45 degrees against the world. Change the bearing and places no longer line up with
// the screen.
constexpr Vec3 kEye{64, 107, -64};
// Shared by the camera's background and the light's haze, so that the two stay one colour.
constexpr Color kHaze = Color::Hex(0xdcecf5, 0.4F);
/// Where the fixed defences stand round the headquarters, in the field's frame (x to the right of the screen).
constexpr std::array<Vec2, 4> kTowerSlots{{{-12, 9}, {12, 9}, {-13, -10}, {13, -10}}};
constexpr std::array<Vec2, 4> kAirshipSlots{{{-18, 20}, {18, 20}, {-22, 2}, {22, 2}}};
constexpr float kAirshipHeight = 16;
// Above the headquarters, and 6 higher than the airships.
constexpr Vec3 kPlaneRest{0, 22, 0};
constexpr Color kHealthy = Color::Hex(0x4cc35a);

/// The battle screen gives this node its controller.
void AddCamera() {
  Node& node = Node::Create("Main Camera");
  node.SetPosition(kEye);
  // Comes after SetPosition, because the direction to the origin depends on where the node stands.
  node.LookAt({});
  Camera& camera = node.Add<Camera>();
  camera.isMain = true;
  // A model on another layer, such as DotMask, is not drawn by this camera.
  camera.layers = kDefaultLayer | LayerNamed("Ground");
  camera.fieldOfView = 42;
  // The eye is about 140 from the origin, so this cuts off only what comes within 40 of the
  // camera.
  camera.nearPlane = 40;
  camera.farPlane = 400;
  camera.background = kHaze;
  node.Add<CamCtr>();
}

void AddLight() { Node::Create("Sun").Add<Light>().lighting.haze = kHaze; }

// The tower slot {-12, 9} comes out at about (-14.8, 0, -2.1) in the world: left of the
// headquarters and a little up the screen.
void AddSlots(Node& box, std::span<const Vec2> slots, float height) {
  for (const Vec2& slot : slots) box.AddChild("slot").SetPosition(FieldPoint(slot) + Vec3(0, height, 0));
}

void AddDefences() {
  TowerBox& towers = Node::Create("TowerBox").Add<TowerBox>();
  towers.Tower = &Template::Load("Entity/tower");
  AddSlots(towers.GetNode(), kTowerSlots, 0);
  AirShipBox& airships = Node::Create("AirShipBox").Add<AirShipBox>();
  airships.AirShip = &Template::Load("Entity/airship");
  AddSlots(airships.GetNode(), kAirshipSlots, kAirshipHeight);
  PlaneBox& plane = Node::Create("PlaneBox").Add<PlaneBox>();
  plane.Plane = &Template::Load("Entity/plane");
  plane.GetNode().SetPosition(kPlaneRest);
}

void AddAnchors() {
  Node::Create("SceneArrangementBox").Add<SceneArrangementBox>();
  Node::Create("EnemyBox").Add<EnemyBox>();
  Node::Create("SoldiersBox").Add<SoldiersBox>();
  Node::Create("SceneSkillManager").Add<SceneSkillManager>();
  // Its template plays as soon as its node is awake, so it is put to sleep at once and handed over
  // silent.
  Node& ink = Make("Effect/ink_burst");
  ink.SetActive(false);
  Node::Create("SkillManager").Add<SkillManager>().Inkvfx = ink;
  Node::Create("CommanderBox").Add<CommanderBox>().reVfx = &Template::Load("Other/Spark");
  AddDefences();
  // The same square as the ground's, so that the graph scans no less than what is painted.
  Node::Create("PathFinder").Add<PathGraph>().side = static_cast<int>(kFieldSide);
}

/// Its only child is the model of its stage; the shield and the heal stand beside it, at the origin.
void AddHeadquarters(Node& rootCanvas) {
  constexpr Vec3 kBarOffset{0, 170, 0};
  constexpr float kBarWidth = 168;
  auto& headquarters = Node::Create("Stronghold").Add<StrongholdEntity>();
  Make("Entity/Base/base_destroy_1", &headquarters.GetNode());
  // Made without a parent, since a second child would break the rule that the stage's model is the
  // only one.
  headquarters.shield = Make("Entity/Base/shield");
  headquarters.shield->SetActive(false);
  headquarters.reHpEffect = Make<ParticleEffect>("Entity/Base/heal");

  // Where it follows the headquarters to, with the headquarters at the middle of the screen.
  Image& bar = AddBar(rootCanvas, "StrongholdHp", At(kBarOffset.x, kBarOffset.y, kBarWidth, 30), kHealthy);
  headquarters.fillImg = bar;
  // The image is only the filling; its parent is the whole bar, which is what has to move and to
  // carry the text.
  headquarters.FillImgRect = bar.GetNode().Parent();
  headquarters.hpText = AddLabel(*bar.GetNode().Parent(), "hpText", Fill(0), {.size = 24});
  // The same offset that placed the bar above, so keep the two together.
  headquarters.xDelta = kBarOffset.x;
  headquarters.yDelta = kBarOffset.y;
}

}  // namespace

void BuildBattlefield(Node& rootCanvas) {
  AddCamera();
  AddLight();
  AddAnchors();
  AddHeadquarters(rootCanvas);
}

void RegisterHeadquarters() {
  for (const char* stage : {"base_destroy_1", "base_destroy_2", "base_destroy_3"}) {
    // The captured pointer is to a string literal, which lives as long as the program.
    Template::Register(fmt::format("Entity/Base/{}", stage), [stage](Node& root) {
      root.Add<ModelView>(fmt::format("Model/Base/{}", stage));
      root.Add<ClipPlayer>();
    });
  }
  Template::Register("Entity/Base/shield", [](Node& root) { root.Add<ModelView>("Model/Base/shield"); });
  // Unlike the ink burst, it is not told to play by itself, so its node can stay awake from the
  // start.
  Template::Register("Entity/Base/heal", [](Node& root) { root.Add<ParticleEffect>("Particles/heal"); });
  Template::Register("Effect/ink_burst", [](Node& root) {
    root.SetPosition({0, 16, 0});
    root.Add<ParticleEffect>("Particles/ink_burst", true);
  });
}

}  // namespace ink::content

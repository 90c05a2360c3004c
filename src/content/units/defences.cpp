#include "content/units/defences.h"

#include "battle/animation/simple_anims.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/units/air_pass.h"
#include "battle/units/defences.h"
#include "battle/units/mines_entity.h"
#include "battle/units/stone_entity.h"
#include "content/effects/defence_effects.h"
#include "content/units/unit_animations.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/model_view.h"

namespace ink::content {
namespace {

constexpr int kPlayerTeam = static_cast<int>(Enums::EntitySide::team);

/// Its state machine, to play its clips, and a facade that at most shows a death.
void AddStillFacade(Node& root) {
  root.Add<AnimationMachine>(UnitAnimations());
  root.Add<EmptyAnim>();
}

/// A wreck's fire and smoke where it falls.
Ref<ParticleEffect> AddWreck(Node& root) {
  return root.AddChild("wreck").Add<ParticleEffect>("Particles/defence_wreck");
}

void BuildTower(Node& root) {
  // Its box sets it at seven times its size, so its model is built in world units and shrunk back.
  constexpr float kBoxScale = 7;
  constexpr float kLaunchDelay = 0.12F;  // seconds, from the recoil to the first round
  constexpr float kSize = 0.85F;         // of the model, beside the headquarters
  Node& body = root.AddChild("body");
  body.SetLocalScale(Vec3(kSize / kBoxScale));
  const auto& view = body.Add<ModelView>("Model/Base/tower");
  root.Add<AnimationMachine>(UnitAnimations());
  root.Add<TankAnim>();

  auto& tower = root.Add<TowerEntity>();
  tower.delaySpeed = kLaunchDelay;
  tower.atkAudio = &AudioClip::Load("Sound/TowerAttack");
  tower.deadEffect = AddWreck(body);
  Node& muzzle = view.AddPointNode("muzzle");
  auto& guns = root.Add<OrdinaryTower>();
  guns.arrows = &Template::Load("Effect/defence_tower_round");
  guns.atkPoint = muzzle;
  guns.atkEffect = muzzle.Add<ParticleEffect>("Particles/defence_tower_muzzle");
}

void BuildAirship(Node& root) {
  constexpr float kSize = 0.7F;    // of the model, so that four of them leave the road in sight
  constexpr float kRadius = 3.6F;  // world units, of its envelope from above
  Node& hull = root.AddChild("hull");
  hull.SetLocalScale(Vec3(kSize));
  const auto& view = hull.Add<ModelView>("Model/Base/airship");
  AddStillFacade(root);
  auto& agent = root.Add<PathAgent>();
  agent.kind = PathAgent::Kind::Flyer;
  agent.team = kPlayerTeam;
  agent.radius = kRadius;

  auto& airship = root.Add<AirShipEntity>();
  airship.atkAudio = &AudioClip::Load("Sound/AirshipAttack");
  airship.arrows = &Template::Load("Effect/defence_bomb");
  airship.desEffect = &Template::Load("Effect/defence_bomb_blast");
  Node& bay = view.AddPointNode("bombBay");
  airship.atkPoint = bay;
  airship.atkEffect = bay.Add<ParticleEffect>("Particles/defence_bay_puff");
  airship.deadEffect = AddWreck(hull);
}

void BuildPlane(Node& root) {
  // Where its rounds hit the ground, and so where the strafing strikes. It opens fire 52 short of its target (60 away
  // at its height) and first strikes half a second later, 30 on at its 60 a second, so the first burst lands on it.
  constexpr Vec3 kStrafe{0, -AirPass::kHeight, 21};
  const auto& view = root.Add<ModelView>("Model/Base/plane");
  AddStillFacade(root);
  auto& plane = root.Add<PlaneEntity>();
  plane.deadEffect = AddWreck(root);

  Node& exhaust = view.AddPointNode("exhaust");
  exhaust.Add<ParticleEffect>("Particles/defence_plane_exhaust", true);
  exhaust.SetActive(false);
  plane.exhaustEffect = exhaust;

  Node& tracers = root.AddChild("tracers");
  for (const char* gun : {"gunR", "gunL"}) {
    Node& point = view.AddPointNode(gun);
    point.SetParent(&tracers);
    point.Add<ParticleEffect>("Particles/defence_plane_guns", true);
  }
  tracers.SetActive(false);
  plane.arrowEffect = tracers;

  Node& strafe = root.AddChild("strafe");
  strafe.SetLocalPosition(kStrafe);
  auto& strafing = strafe.Add<PlaneTower>();
  strafing.atkEffect = strafe.Add<ParticleEffect>("Particles/defence_strafe_hits");
  strafing.atkEffect_1 = view.AddPointNode("gunR").Add<ParticleEffect>("Particles/defence_strafe_flash");
}

void BuildMine(Node& root) {
  root.Add<ModelView>("Model/Unit/mine");
  AddStillFacade(root);
  auto& mine = root.Add<MinesEntity>();
  mine.deadEffect = root.AddChild("blast").Add<ParticleEffect>("Particles/defence_mine_blast");
}

void BuildBarricade(Node& root) {
  constexpr float kRadius = 3.2F;  // world units: the sandbags' half width
  root.Add<ModelView>("Model/Unit/barricade");
  AddStillFacade(root);
  // It stops the enemies' walkers and lets the player's own through.
  auto& agent = root.Add<PathAgent>();
  agent.kind = PathAgent::Kind::Barrier;
  agent.team = kPlayerTeam;
  agent.radius = kRadius;
  root.Add<StoneEntity>();
}

}  // namespace

void RegisterDefences() {
  RegisterDefenceEffects();
  Template::Register("Entity/tower", BuildTower);
  Template::Register("Entity/airship", BuildAirship);
  Template::Register("Entity/plane", BuildPlane);
  Template::Register("Entity/mine", BuildMine);
  Template::Register("Entity/barricade", BuildBarricade);
}

}  // namespace ink::content

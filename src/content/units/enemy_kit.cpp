/*
 * Assembles the parts that enemy templates share on a root node and wires weapon points, effects
 * and sounds into its unit. The constructor adds the model, facade, path agent and entity, and
 * keeps references to the model and the entity. The other methods then fill that entity's fields,
 * so a later call that sets the same field replaces the earlier value.
 */
#include "content/units/enemy_kit.h"

#include "battle/animation/hero_anims.h"
#include "battle/animation/simple_anims.h"
#include "battle/effects/area_towers.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "content/units/unit_animations.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/path_agent.h"

namespace ink::content {
namespace {

/// Room that each kind takes up in a crowd, in world units.
constexpr float kInfantryRadius = 0.9F;
constexpr float kVehicleRadius = 1.8F;
constexpr float kBossRadius = 3.5F;

// Boss and Ape share the default, so a new facade also gets 3.5 until it has a case.
float RadiusOf(EnemyKit::Facade facade) {
  switch (facade) {
    case EnemyKit::Facade::Infantry:
      return kInfantryRadius;
    case EnemyKit::Facade::Vehicle:
      return kVehicleRadius;
    default:
      return kBossRadius;
  }
}

ModelView& AddFacade(Node& root, std::string_view folder, std::string_view model, EnemyKit::Facade facade) {
  auto& view = root.Add<ModelView>(std::string(folder) + std::string(model));
  switch (facade) {
    case EnemyKit::Facade::Infantry:
      root.Add<ClipPlayer>();
      root.Add<GpuAnim>();
      break;
    case EnemyKit::Facade::Vehicle:
      root.Add<AnimationMachine>(UnitAnimations());
      root.Add<TankAnim>();
      break;
    case EnemyKit::Facade::Boss:
      root.Add<AnimationMachine>(UnitAnimations());
      root.Add<HeroAnim>().isHp = true;
      break;
    case EnemyKit::Facade::Ape:
      root.Add<AnimationMachine>(UnitAnimations());
      root.Add<KingKongAnim>();
      break;
  }
  return view;
}

}  // namespace

// The class declares unit before view, so the lambda runs first and has added the model by the
// time view looks it up; swapping the two members would break that. The lambda's return type is
// spelled out because its branches return different entity types.
EnemyKit::EnemyKit(Node& root, std::string_view model, Facade facade, Side side)
    : unit([&]() -> HostileEntity& {
        const bool bonus = side == Side::Bonus;
        AddFacade(root, bonus ? "Model/BonusEnemy/" : "Model/Enemy/", model, facade);
        root.Add<PathAgent>().radius = RadiusOf(facade);
        if (bonus) return root.Add<BonusEnemyEntity>();
        return root.Add<EnemyEntity>();
      }()),
      view(root.Require<ModelView>()) {}

// The lift adds to the point's own offset in its parent's space: a point at height 5 with a lift
// of -1.6 ends at 3.4.
Node& EnemyKit::Point(std::string_view name, float lift) const {
  Node& point = view.AddPointNode(name);
  point.SetLocalPosition(point.LocalPosition() + kUp * lift);
  return point;
}

Ref<ParticleEffect> EnemyKit::Effect(std::string_view point, std::string_view recipe) const {
  return Point(point).Add<ParticleEffect>("Particles/" + std::string(recipe));
}

// Leaves flight speed, launch delay and ish alone; callers set those on the unit themselves.
void EnemyKit::Shot(std::string_view flash, const char* projectile, const char* impact) const {
  unit.atkPoint = Point("muzzle");
  unit.atkEffect = unit.atkPoint->Add<ParticleEffect>("Particles/" + std::string(flash));
  unit.arrows = &Template::Load(projectile);
  unit.desEffect = &Template::Load(impact);
}

void EnemyKit::Sound(std::string_view path) const { unit.atkAudio = &AudioClip::Load(path); }

void EnemyKit::ApeSlam(float windUp, float reach) const {
  unit.atkEffect = Effect("fist", "enemy_punch");
  unit.SkillPoint = Point("slam");
  auto& slam = unit.SkillPoint->Add<KingKongTower>();
  slam.waittime = windUp;
  slam.rangeValue = reach;
  slam.atkEffect = unit.SkillPoint->AddChild("shock").Add<ParticleEffect>("Particles/boss_slam");
  unit.skillTowerEffect = slam;
}

void EnemyKit::DeathBlast(std::string_view recipe, float height) const {
  Node& middle = unit.GetNode().AddChild("deadEffect");
  middle.SetLocalPosition(kUp * height);
  unit.deadEffect = middle.Add<ParticleEffect>("Particles/" + std::string(recipe));
}

}  // namespace ink::content

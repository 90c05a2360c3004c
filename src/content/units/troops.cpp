/*
 * Builds the player's troop templates from one table, kTroops. A row names a model and picks a
 * weapon, and its other columns supply the flash, projectile, flight, height and sound. Build adds
 * the model, facade, path agent and unit to the root, then Arm switches on the weapon and fills
 * either the unit's own projectile fields or an effect component on the same root. RegisterTroops
 * registers the troop effects first, then one builder for each row.
 */
#include "content/units/troops.h"

#include <string>

#include "battle/animation/simple_anims.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/units/soldiers_entity.h"
#include "content/effects/death_splat.h"
#include "content/effects/hit_marker.h"
#include "content/effects/troop_effects.h"
#include "content/units/unit_animations.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/model_view.h"

namespace ink::content {
namespace {

using Kind = Enums::EntityType;

/// How a troop turns its attack into damage.
enum class Weapon {
  Direct,     ///< a hit at once, with a flash and a tracer from the muzzle
  Shot,       ///< a projectile of its own
  Lightning,  ///< forks to up to three enemies near it
  Ray,        ///< jumps from its target to two more
  Rockets,    ///< one from each pod
  Burst,      ///< four quick rounds
};

// Rows fill these fields by position, so a new field belongs at the end, and a row must spell out
// the columns before the one it wants, as the gunship does to reach its height and sound. The
// weapon decides which columns count: arched, projectileSpeed and launchDelay are read only for
// Shot. Shot, Rockets and Burst rows must name a projectile, since Arm loads it without a null
// test.
struct TroopLook {
  const char* name;
  Kind kind;
  bool isVehicle;
  Weapon weapon;
  const char* flash = nullptr;       ///< recipe at the muzzle
  const char* projectile = nullptr;  ///< template
  const char* impact = nullptr;      ///< template where a projectile lands
  bool arched = false;
  float projectileSpeed = 1;    ///< a factor of the usual
  float launchDelay = 0.4F;     ///< seconds from the attack to the launch
  float height = 0;             ///< of its feet above the ground
  const char* sound = nullptr;  ///< in place of its kind's attack sound
};

constexpr float kInfantryRadius = 0.8F;
constexpr float kVehicleRadius = 2.2F;

// clang-format off
const TroopLook kTroops[] = {
    {"rifleman", Kind::Pistol, false, Weapon::Direct, "Particles/troop_muzzle_rifle"},
    {"rpg", Kind::Rpg, false, Weapon::Shot, "Particles/troop_muzzle_rocket", "Effect/troop_rocket",
     "Effect/troop_blast_small", false, 1, 0.3F},
    {"flamethrower", Kind::Fire, false, Weapon::Shot, "Particles/troop_muzzle_flame", "Effect/troop_flame", nullptr,
     false, 0.8F, 0.05F},
    {"rocket_truck", Kind::Rocket, true, Weapon::Shot, "Particles/troop_muzzle_rocket", "Effect/troop_missile",
     "Effect/troop_blast_big", true, 1.2F, 0.15F},
    {"tank", Kind::Tank, true, Weapon::Shot, "Particles/troop_muzzle_cannon", "Effect/troop_shell",
     "Effect/troop_blast_small", false, 2, 0.05F},
    {"grenadier", Kind::GRENADIER, false, Weapon::Shot, "Particles/troop_muzzle_throw", "Effect/troop_grenade",
     "Effect/troop_blast_big", true, 1.5F, 0.3F},
    {"tesla_gunner", Kind::TESLAGUN, false, Weapon::Lightning},
    {"gatling", Kind::GATLING, false, Weapon::Direct, "Particles/troop_muzzle_gatling"},
    {"shield", Kind::SHIELD, false, Weapon::Direct, "Particles/troop_muzzle_pistol"},
    {"sniper", Kind::SNIPER, false, Weapon::Direct, "Particles/troop_muzzle_sniper"},
    {"jeep", Kind::Jeep, true, Weapon::Burst, "Particles/troop_muzzle_mg", "Effect/troop_bullet"},
    {"rocket_car", Kind::ROCKETCAR, true, Weapon::Shot, "Particles/troop_muzzle_rocket", "Effect/troop_missile",
     "Effect/troop_blast_big", true, 1.3F, 0.1F},
    {"prism_tank", Kind::PrismTank, true, Weapon::Ray},
    {"tesla_tank", Kind::TeslaTank, true, Weapon::Lightning},
    {"dual_rocket", Kind::DualRocket, true, Weapon::Rockets, nullptr, "Effect/troop_rocket",
     "Effect/troop_blast_big"},
    {"gunship", Kind::Null, true, Weapon::Shot, "Particles/troop_muzzle_cannon", "Effect/troop_shell",
     "Effect/troop_blast_small", false, 2, 0.05F, 8, "Sound/GunshipAttack"},
};
// clang-format on

const Template* Optional(const char* path) { return path != nullptr ? &Template::Load(path) : nullptr; }

/// The line of light that strikes from the muzzle.
template <class Effect>
Effect& ArcFrom(Node& root, Node& muzzle, const char* line) {
  // Effect can be any component with arrows and startTranform fields. The caller still has to
  // store the result in towerEffect.
  auto& effect = root.Add<Effect>();
  effect.arrows = &Template::Load(line);
  effect.startTranform = muzzle;
  return effect;
}

void Arm(SoldiersEntity& unit, const ModelView& view, Node& muzzle, const TroopLook& look) {
  Node& root = unit.GetNode();
  switch (look.weapon) {
    case Weapon::Direct: {
      // The row's projectile and impact are not read here; Direct troops share one bullet-hit
      // template.
      auto& marker = root.Add<HitMarker>();
      marker.unit = unit;
      marker.impact = &Template::Load("Effect/troop_bullet_hit");
      return;
    }
    case Weapon::Shot:
      unit.arrows = &Template::Load(look.projectile);
      // The flamethrower's row has no impact, so its desEffect becomes null.
      unit.desEffect = Optional(look.impact);
      unit.ish = look.arched;
      // The tank's row gives 2 and 0.05, so its shell flies at twice the usual speed and leaves
      // 0.05 seconds after the attack. A Shot row without these columns would get 1 and 0.4.
      unit.ArrSpeed = look.projectileSpeed;
      unit.delayTime = look.launchDelay;
      return;
    case Weapon::Lightning:
      unit.towerEffect = ArcFrom<LightningTower>(root, muzzle, "Effect/troop_lightning");
      return;
    case Weapon::Ray:
      unit.towerEffect = ArcFrom<RayTower>(root, muzzle, "Effect/troop_ray");
      return;
    case Weapon::Rockets: {
      // Launches from the two pod points, so the muzzle passed in is not used for this weapon.
      auto& rockets = root.Add<RocketTower>();
      rockets.arrows = &Template::Load(look.projectile);
      rockets.desEffect = Optional(look.impact);
      rockets.atkPoint1 = view.AddPointNode("podR");
      rockets.atkPoint2 = view.AddPointNode("podL");
      unit.towerEffect = rockets;
      return;
    }
    case Weapon::Burst: {
      auto& burst = root.Add<OrdinaryTower>();
      burst.arrows = &Template::Load(look.projectile);
      burst.atkPoint = muzzle;
      // Shares the flash that Build has already put on the muzzle. Build must therefore set
      // atkEffect before it calls Arm, or the burst would copy an unset reference and show no
      // flash.
      burst.atkEffect = unit.atkEffect;
      unit.towerEffect = burst;
      return;
    }
  }
}

void Build(Node& root, const TroopLook& look) {
  const auto& view = root.Add<ModelView>(std::string("Model/Unit/") + look.name);
  if (look.isVehicle) {
    root.Add<AnimationMachine>(UnitAnimations());
    root.Add<TankAnim>();
  } else {
    root.Add<ClipPlayer>();
    root.Add<GpuAnim>();
  }
  auto& agent = root.Add<PathAgent>();
  agent.team = static_cast<int>(Enums::EntitySide::team);
  agent.radius = look.isVehicle ? kVehicleRadius : kInfantryRadius;
  // Only the gunship's row has a height: its 8 makes it a Flyer, while rows at 0 keep the agent's
  // default kind.
  if (look.height > 0) agent.kind = PathAgent::Kind::Flyer;

  auto& unit = root.Add<SoldiersEntity>();
  unit.entityType = look.kind;
  unit.HighStandard = look.height;
  // With no sound in the row, atkAudio is left untouched here.
  if (look.sound != nullptr) unit.atkAudio = &AudioClip::Load(look.sound);
  Node& muzzle = view.AddPointNode("muzzle");
  unit.atkPoint = muzzle;
  if (look.flash != nullptr) unit.atkEffect = muzzle.Add<ParticleEffect>(look.flash);
  // Infantry rows get no deadEffect from this builder.
  if (look.isVehicle) unit.deadEffect = root.AddChild("wreck").Add<ParticleEffect>("Particles/troop_wreck");
  constexpr float kVehicleAura = 2;  // times an infantryman's ring, to show round the hull
  Node& aura = root.AddChild("aura");
  // The scale sits on the aura's own node, so the hull and muzzle keep their size.
  if (look.isVehicle) aura.SetLocalScale(Vec3(kVehicleAura));
  aura.Add<ParticleEffect>("Particles/troop_aura", true);
  // Starts inactive, so the ring stays hidden until the node is activated; the unit holds it
  // through skillEffect.
  aura.SetActive(false);
  unit.skillEffect = aura;
  Arm(unit, view, muzzle, look);
}

}  // namespace

void RegisterTroops() {
  RegisterTroopEffects();
  RegisterDeathSplat();
  for (const TroopLook& look : kTroops) {
    // The loop variable is a reference, so the capture refers to the table's row itself and not to
    // a copy that ends with the loop. It stays valid for later builds because kTroops has static
    // storage; a table local to this function would leave it dangling.
    Template::Register(std::string("Entity/") + look.name, [&look](Node& root) { Build(root, look); });
  }
}

}  // namespace ink::content

/*
 * Registers the templates of four enemy machines. Each builder puts the shared parts on the root
 * through EnemyKit, adds the wreck blast, then passes the kit and its unit to the machine's own
 * lambda, which arms it.
 */
#include "battle/effects/lightning_towers.h"
#include "content/effects/enemy_effects.h"
#include "content/units/enemies.h"
#include "content/units/enemy_kit.h"

namespace ink::content {
namespace {

/// Registers "Entity/Enemy/<model>": a machine that bursts into flame and smoke when it is destroyed.
template <class Fit>
void Vehicle(const char* model, Fit fit) {
  // Copies model and fit, as the builder can outlive this call. The copy of model is only a
  // pointer, so pass a string literal.
  Template::Register(std::string("Entity/Enemy/") + model, [model, fit](Node& root) {
    constexpr float kHullHeight = 1.5F;
    const EnemyKit kit(root, model, EnemyKit::Facade::Vehicle);
    kit.DeathBlast("enemy_wreck", kHullHeight);
    fit(kit, kit.unit);
  });
}

}  // namespace

void RegisterEnemyVehicles() {
  using namespace enemy_shots;

  Vehicle("enemy_tank", [](const EnemyKit& kit, HostileEntity& /*unit*/) {
    kit.Shot("enemy_cannon_flash", kShell, kBlastSmall);
    kit.Sound("Sound/EnemyCannon");
  });

  Vehicle("enemy_artillery", [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kShellSpeed = 1.2F;
    kit.Shot("enemy_mortar_flash", kMortar, kBlast);
    unit.ish = true;
    unit.arrSpeed = kShellSpeed;
    kit.Sound("Sound/EnemyCannon");
  });

  Vehicle("enemy_buggy", [](const EnemyKit& kit, HostileEntity& unit) {
    // Sets a flash but no projectile, so arrows and desEffect stay as the entity left them.
    unit.atkEffect = kit.Effect("muzzle", "enemy_buggy_burst");
    kit.Sound("Sound/JeepAttack");
  });

  Vehicle("enemy_beam_tank", [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kChest = 1.6F;  // the beam's own lift, taken off its start
    // The beam goes in towerEffect in place of a call to Shot.
    auto& beam = unit.GetNode().Add<EnemyRayTower>();
    beam.arrows = &Template::Load(kBeam);
    beam.startTranform = kit.Point("lens", -kChest);
    unit.towerEffect = beam;
    kit.Sound("Sound/PrismTankAttack");
  });
}

}  // namespace ink::content

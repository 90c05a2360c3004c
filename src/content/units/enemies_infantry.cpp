#include "battle/effects/area_towers.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "content/effects/enemy_effects.h"
#include "content/units/enemies.h"
#include "content/units/enemy_kit.h"

namespace ink::content {
namespace {

using Facade = EnemyKit::Facade;

/// Registers "Entity/Enemy/<model>", built by `fit` on top of the parts that every foot soldier has.
template <class Fit>
void Infantry(const char* model, float size, Fit fit) {
  Template::Register(std::string("Entity/Enemy/") + model, [model, size, fit](Node& root) {
    root.SetLocalScale(size);
    const EnemyKit kit(root, model, Facade::Infantry);
    fit(kit, kit.unit);
  });
}

/// A gun that hits at once: the flash, tracer and puff are all in `shot`.
void Gunman(const char* model, const char* shot, const char* sound) {
  Infantry(model, 1, [shot, sound](const EnemyKit& kit, HostileEntity& unit) {
    unit.atkEffect = kit.Effect("muzzle", shot);
    kit.Sound(sound);
  });
}

/// Hits with whatever it holds; with no effect it reaches the headquarters from a little further off.
void Brawler(const char* model, float size) {
  Infantry(model, size, [](const EnemyKit& kit, HostileEntity& /*unit*/) { kit.Sound("Sound/EnemyMelee"); });
}

}  // namespace

void RegisterEnemyInfantry() {
  using namespace enemy_shots;
  constexpr float kBruteSize = 1.35F;
  constexpr float kGunnerSize = 1.15F;

  Gunman("enemy_rifleman", "enemy_rifle_shot", "Sound/EnemyRifle");
  Gunman("enemy_paratrooper", "enemy_rifle_shot", "Sound/EnemyRifle");
  Gunman("enemy_sniper", "enemy_sniper_shot", "Sound/SniperAttack");
  Brawler("enemy_raider", 1);
  Brawler("enemy_brute", kBruteSize);

  Infantry("enemy_flamer", 1, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kFlameDelay = 0.05F;  // the flame leaves as the trigger is pulled
    constexpr float kFlameSpeed = 0.8F;
    kit.Shot("enemy_flame_muzzle", kFlameBall, kFlameSplash);
    unit.delaySpeed = kFlameDelay;
    unit.arrSpeed = kFlameSpeed;
    kit.Sound("Sound/EnemyFlame");
  });

  Infantry("enemy_rpg", 1, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kRocketSpeed = 0.7F;
    kit.Shot("enemy_rpg_launch", kRocket, kBlastSmall);
    unit.arrSpeed = kRocketSpeed;
    kit.Sound("Sound/EnemyRocket");
  });

  Infantry("enemy_sapper", 1, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kBombHeight = 1.6F;
    auto& blast = unit.GetNode().Add<DetonationTower>();
    blast.self = unit;
    unit.towerEffect = blast;
    unit.isboom = true;
    kit.DeathBlast("enemy_blast", kBombHeight);
  });

  Infantry("enemy_shocker", 1, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kChest = 1.6F;  // the arc's own lift, taken off its start
    auto& arcs = unit.GetNode().Add<EnemyLightningTower>();
    arcs.arrows = &Template::Load(kShockArc);
    arcs.startTranform = kit.Point("fork", -kChest);
    unit.towerEffect = arcs;
    kit.Sound("Sound/LasergunAttack");
  });

  Infantry("enemy_gunner", kGunnerSize, [](const EnemyKit& kit, HostileEntity& unit) {
    auto& volley = unit.GetNode().Add<OrdinaryTower>();
    volley.atkPoint = kit.Point("muzzle");
    volley.atkEffect = volley.atkPoint->Add<ParticleEffect>("Particles/enemy_gun_flash");
    volley.arrows = &Template::Load(kBullet);
    unit.towerEffect = volley;
    kit.Sound("Sound/GatlingAttack");
  });

  Infantry("enemy_drop_bot", 1, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kBoltSpeed = 1.0F;
    kit.Shot("enemy_bolt_flash", kBolt, kZap);
    unit.arrSpeed = kBoltSpeed;
    kit.Sound("Sound/RobotAttack");
  });
}

}  // namespace ink::content

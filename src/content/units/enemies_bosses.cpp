#include "battle/animation/hero_anims.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "content/effects/enemy_effects.h"
#include "content/ui/kit/kit.h"
#include "content/units/ape_gait.h"
#include "content/units/enemies.h"
#include "content/units/enemy_kit.h"
#include "platform/audio/audio_clip.h"

namespace ink::content {
namespace {

using Facade = EnemyKit::Facade;

/// Where a giant's bar floats: above its head as the battle camera sees it, in canvas units.
constexpr int kBarHeight = 150;

/// Registers "Entity/Enemy/<model>": a giant, drawn at `size`, that goes up in a great blast when it falls.
template <class Fit>
void Boss(const char* model, Facade facade, float size, float middle, Fit fit) {
  Template::Register(std::string("Entity/Enemy/") + model, [model, facade, size, middle, fit](Node& root) {
    root.SetLocalScale(size);
    const EnemyKit kit(root, model, facade);
    if (auto* looks = root.Get<HeroAnim>()) looks->hp_Position = kBarHeight;
    kit.DeathBlast("boss_wreck", middle);
    fit(kit, kit.unit);
  });
}

/// The bar over a wounded boss.
void RegisterBossBar() {
  static constexpr Color kWound = Color::Hex(0xe5484d);
  Template::Register("Other/BossHpBar", [](Node& root) { BuildHealthBar(root, {240, 40}, kWound); });
}

}  // namespace

void RegisterEnemyBosses() {
  using namespace enemy_shots;
  constexpr float kRobotSize = 1.15F;
  constexpr float kApeSize = 1.25F;
  RegisterBossBar();

  Boss("boss_robot", Facade::Boss, kRobotSize, 6, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kShellSpeed = 0.8F;
    auto& looks = unit.GetNode().Require<HeroAnim>();
    looks.atkSound = &AudioClip::Load("Sound/BossAttack");
    looks.skillSound = &AudioClip::Load("Sound/BossRobotMissle");
    kit.Shot("boss_muzzle", kBossShell, kBlast);
    unit.arrSpeed = kShellSpeed;
    unit.SkillPoint = kit.Point("launcher");
    unit.skillEffect = unit.SkillPoint->Add<ParticleEffect>("Particles/boss_launch");
    unit.skillArrows = &Template::Load(kBossMissile);
  });

  Boss("boss_ape", Facade::Ape, kApeSize, 4, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kWindUp = 0.55F;  // seconds from the raised fists to the ground shaking
    constexpr float kThrow = 1.2F;
    unit.GetNode().Add<ApeGait>();
    kit.ApeSlam(kWindUp, kThrow);
    kit.Sound("Sound/BossSlam");
  });

  Boss("boss_fortress", Facade::Boss, 1, 4, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kChest = 1.6F;  // the beam's own lift, taken off its start
    auto& looks = unit.GetNode().Require<HeroAnim>();
    looks.uv = kit.view;
    looks.skillSound = &AudioClip::Load("Sound/PrismTankAttack");
    auto& rockets = unit.GetNode().Add<RocketTower>();
    rockets.arrows = &Template::Load(kRocket);
    rockets.desEffect = &Template::Load(kBlastSmall);
    rockets.atkPoint1 = kit.Point("rocketR");
    rockets.atkPoint2 = kit.Point("rocketL");
    unit.towerEffect = rockets;
    unit.SkillPoint = kit.Point("lens");
    auto& beam = unit.GetNode().Add<EnemyRayTower>();
    beam.arrows = &Template::Load(kBeam);
    beam.startTranform = kit.Point("lens", -kChest);
    unit.skillTowerEffect = beam;
    kit.Sound("Sound/EnemyRocket");
  });
}

}  // namespace ink::content

#include "battle/animation/hero_anims.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/lightning_towers.h"
#include "content/effects/enemy_effects.h"
#include "content/units/enemies.h"
#include "content/units/enemy_kit.h"
#include "platform/audio/audio_clip.h"

namespace ink::content {
namespace {

using Facade = EnemyKit::Facade;

/// Where a bonus boss's bar floats: above its head as the battle camera sees it, in canvas units.
constexpr int kBarHeight = 170;

/// The sounds of a bonus boss's blow and of its skill.
struct Voice {
  const char* attack;
  const char* skill;
};

/// Registers "Entity/BonusEnemy/<model>": the boss of a bonus fight, drawn at `size`, that goes up in a great blast.
template <class Fit>
void BonusBoss(const char* model, float size, float middle, Voice voice, Fit fit) {
  Template::Register(std::string("Entity/BonusEnemy/") + model, [=](Node& root) {
    root.SetLocalScale(size);
    const EnemyKit kit(root, model, Facade::Boss, EnemyKit::Side::Bonus);
    auto& looks = root.Require<HeroAnim>();
    looks.hp_Position = kBarHeight;
    looks.atkSound = &AudioClip::Load(voice.attack);
    looks.skillSound = &AudioClip::Load(voice.skill);
    kit.DeathBlast("boss_wreck", middle);
    fit(kit, kit.unit);
  });
}

/// The mark where a boss's skill lands on its victim.
void RegisterSkillMark() {
  Template::Register("vxf/vfx_kingkongSkill",
                     [](Node& root) { root.Add<ParticleEffect>("Particles/bonus_skill_mark", true); });
}

}  // namespace

void RegisterBonusBosses() {
  using namespace enemy_shots;
  constexpr float kApeSize = 1.2F;
  constexpr float kMechSize = 1.1F;
  constexpr float kScorpionSize = 1.2F;
  RegisterSkillMark();

  BonusBoss("bonus_ape", kApeSize, 4, {"Sound/EnemyMelee", "Sound/BossSlam"},
            [](const EnemyKit& kit, HostileEntity& /*unit*/) {
              constexpr float kWindUp = 0.55F;  // seconds from the raised fists to the ground shaking
              constexpr float kThrow = 1.4F;
              kit.ApeSlam(kWindUp, kThrow);
            });

  BonusBoss("bonus_mech", kMechSize, 5, {"Sound/EnemyCannon", "Sound/BossRobotMissle"},
            [](const EnemyKit& kit, HostileEntity& unit) {
              constexpr float kShellSpeed = 1.0F;
              kit.Shot("boss_muzzle", kBossShell, kBlast);
              unit.ish = true;
              unit.arrSpeed = kShellSpeed;
              unit.SkillPoint = kit.Point("launcher");
              unit.skillEffect = unit.SkillPoint->Add<ParticleEffect>("Particles/boss_launch");
              unit.skillArrows = &Template::Load(kBossMissile);
            });

  BonusBoss("bonus_scorpion", kScorpionSize, 3, {"Sound/BeetleBite", "Sound/TeslaTankAttack"},
            [](const EnemyKit& kit, HostileEntity& unit) {
              constexpr float kChest = 1.6F;  // the arc's own lift, taken off its start
              unit.atkEffect = kit.Effect("claw", "bonus_claw_snap");
              unit.SkillPoint = kit.Point("sting");
              auto& arcs = unit.SkillPoint->Add<EnemyLightningTower>();
              arcs.arrows = &Template::Load(kShockArc);
              arcs.startTranform = kit.Point("sting", -kChest);
              unit.skillTowerEffect = arcs;
            });
}

}  // namespace ink::content

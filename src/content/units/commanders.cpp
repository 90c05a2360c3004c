#include "content/units/commanders.h"

#include <string>

#include "battle/animation/hero_anims.h"
#include "battle/animation/simple_anims.h"
#include "battle/effects/lightning_towers.h"
#include "battle/units/bomber_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/summon_entity.h"
#include "content/effects/commander_effects.h"
#include "content/units/unit_animations.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/model_view.h"

namespace ink::content {
namespace {

using namespace commander_effects;

/// How a commander turns its attack into damage.
enum class Weapon {
  Direct,     ///< a hit at once, with a flash and a tracer from the muzzle
  Shot,       ///< a projectile of its own
  Lightning,  ///< forks to up to three enemies near it
};

struct CommanderLook {
  const char* name;
  Weapon weapon;
  const char* flash = nullptr;       ///< recipe at the muzzle
  const char* projectile = nullptr;  ///< template
  const char* impact = nullptr;      ///< template where a projectile lands
  bool arched = false;
  float projectileSpeed = 1;  ///< a factor of the usual
  float launchDelay = 0.4F;   ///< seconds from the attack to the launch
  const char* sound = "Sound/CommanderAttack";
};

// clang-format off
const CommanderLook kCommanders[] = {
    {"commander_captain", Weapon::Direct, "Particles/commander_muzzle_pistol"},
    {"commander_quill", Weapon::Shot, "Particles/commander_muzzle_ink", kInkShot, kInkSplash, false, 1.6F, 0.12F},
    {"commander_volt", Weapon::Lightning, nullptr, nullptr, nullptr, false, 1, 0.4F, "Sound/TeslaTankAttack"},
    {"commander_hellfire", Weapon::Shot, "Particles/commander_muzzle_rocket", kRocket, kBlast, true, 1.2F, 0.1F,
     "Sound/DualRocketAttack"},
};
// clang-format on

/// Room that each takes up in a crowd, in world units.
constexpr float kCommanderRadius = 1.6F;
/// The bar clears the head of a commander, in canvas units above its feet.
constexpr int kBarLift = 80;
constexpr float kRobotRadius = 2.6F;
constexpr float kInfantryRadius = 0.8F;

/// Its path agent, on the player's side.
void Walks(Node& root, float radius) {
  auto& agent = root.Add<PathAgent>();
  agent.team = static_cast<int>(Enums::EntitySide::team);
  agent.radius = radius;
}

void BuildCommander(Node& root, const CommanderLook& look) {
  const auto& view = root.Add<ModelView>(std::string("Model/Commander/") + look.name);
  root.Add<AnimationMachine>(UnitAnimations());
  auto& looks = root.Add<CommderAnim>();
  looks.isHp = true;
  looks.hp_Position = kBarLift;
  looks.atkSound = &AudioClip::Load(look.sound);
  looks.skillSound = &AudioClip::Load("Sound/CommanderSkillBuff");
  Walks(root, kCommanderRadius);

  auto& unit = root.Add<CommanderEntity>();
  Node& muzzle = view.AddPointNode("muzzle");
  unit.atkPoint = muzzle;
  if (look.flash != nullptr) unit.atkEffect = muzzle.Add<ParticleEffect>(look.flash);
  Node& aura = root.AddChild("aura");
  aura.Add<ParticleEffect>("Particles/commander_aura", true);
  aura.SetActive(false);
  unit.skillEffect = aura;
  switch (look.weapon) {
    case Weapon::Direct:
      return;
    case Weapon::Shot:
      unit.arrows = &Template::Load(look.projectile);
      unit.desEffect = &Template::Load(look.impact);
      unit.ish = look.arched;
      unit.ArrSpeed = look.projectileSpeed;
      unit.delayTime = look.launchDelay;
      return;
    case Weapon::Lightning: {
      auto& bolt = root.Add<LightningTower>();
      bolt.arrows = &Template::Load(kLightning);
      bolt.startTranform = muzzle;
      unit.towerEffect = bolt;
      return;
    }
  }
}

/// The walker that the Summon skill drops: twin guns, and now and then a missile from the rack on its back.
void BuildRobot(Node& root) {
  constexpr float kShellSpeed = 1.6F;
  const auto& view = root.Add<ModelView>("Model/Unit/summon_manned_1");
  root.Add<AnimationMachine>(UnitAnimations());
  auto& looks = root.Add<HeroAnim>();
  looks.skillSound = &AudioClip::Load("Sound/BossRobotMissle");
  Walks(root, kRobotRadius);

  auto& unit = root.Add<SummonEntity>();
  unit.atkAudio = &AudioClip::Load("Sound/RobotAttack");
  unit.atkPoint = view.AddPointNode("muzzle");
  unit.atkEffect = unit.atkPoint->Add<ParticleEffect>("Particles/commander_robot_muzzle");
  unit.arrows = &Template::Load(kRobotShell);
  unit.desEffect = &Template::Load(kBlast);
  unit.ArrSpeed = kShellSpeed;
  unit.delayTime = 0.1F;
  unit.SkillPoint = view.AddPointNode("launcher");
  unit.skillEffect = unit.SkillPoint->Add<ParticleEffect>("Particles/commander_robot_launch");
  unit.skillArrows = &Template::Load(kRobotMissile);
  Node& wreck = root.AddChild("wreck");
  wreck.SetLocalPosition(kUp * 3.0F);
  unit.deadEffect = wreck.Add<ParticleEffect>("Particles/commander_blast");
}

/// The engineer mends with his wrench; he is infantry, which the row leaves to the template.
void BuildEngineer(Node& root) {
  root.Add<ModelView>("Model/Unit/engineer");
  root.Add<ClipPlayer>();
  root.Add<GpuAnim>();
  Walks(root, kInfantryRadius);
  auto& unit = root.Add<RepairEntity>();
  unit.unitType = Enums::UnitType::Footman;
  unit.atkAudio = &AudioClip::Load("Sound/Repair");
}

/// The bomber of the Bombing skill, which drops its load from the bay under its belly.
void BuildBomber(Node& root) {
  const auto& view = root.Add<ModelView>("Model/Unit/bomber_1");
  auto& bomber = root.Add<BomberEntity>();
  bomber.arrows = &Template::Load(kBomb);
  bomber.desEffect = &Template::Load(kBombBlast);
  bomber.atkPoint = view.AddPointNode("bay");
}

}  // namespace

void RegisterCommanders() {
  RegisterCommanderEffects();
  for (const CommanderLook& look : kCommanders) {
    Template::Register(std::string("Entity/Commander/") + look.name,
                       [&look](Node& root) { BuildCommander(root, look); });
  }
  Template::Register("Entity/summon_manned_1", BuildRobot);
  Template::Register("Entity/engineer", BuildEngineer);
  Template::Register("Entity/bomber_1", BuildBomber);
}

}  // namespace ink::content

#include "battle/effects/chain_lightning.h"
#include "content/effects/enemy_effects.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

/// A projectile: a small model, or none, and the trail that it leaves, which starts as it is taken from the pool.
void Projectile(const char* path, const char* model, const char* trail) {
  Template::Register(path, [model, trail](Node& root) {
    if (model != nullptr) root.Add<ModelView>(std::string("Model/Enemy/Shot/") + model).showsShadow = false;
    root.AddChild("trail").Add<ParticleEffect>(std::string("Particles/") + trail, true);
  });
}

/// What shows where a projectile lands. Whoever makes it removes it.
void Impact(const char* path, const char* recipe) {
  Template::Register(path,
                     [recipe](Node& root) { root.Add<ParticleEffect>(std::string("Particles/") + recipe, true); });
}

/// A jagged line from the weapon to its victim, with a flash where it strikes.
struct ArcLook {
  Color tint;
  float width;
  float jag;  ///< the displacement of its first subdivision, in world units
  const char* hit;
};

void Arc(const char* path, ArcLook look) {
  // Lines run at chest height: the attack effect's start point is lowered by as much.
  constexpr float kChest = 1.6F;
  constexpr float kFinestJag = 0.4F;
  Template::Register(path, [look](Node& root) {
    Line& line = root.Add<Line>();
    line.material.tint = look.tint;
    line.width = look.width;
    auto& light = root.Add<ChainLightning>();
    light.yOffset = kChest;
    light.displacement = look.jag;
    light.detail = kFinestJag;
    root.AddChild("impact").Add<ParticleEffect>(std::string("Particles/") + look.hit, true);
  });
}

}  // namespace

void RegisterEnemyEffects() {
  using namespace enemy_shots;
  Projectile(kFlameBall, nullptr, "enemy_flame_trail");
  Projectile(kRocket, "rocket", "enemy_rocket_trail");
  Projectile(kShell, "shell", "enemy_shell_trail");
  Projectile(kMortar, "mortar", "enemy_mortar_trail");
  Projectile(kBolt, nullptr, "enemy_bolt_trail");
  Projectile(kBullet, nullptr, "enemy_bullet_trail");
  Projectile(kBossShell, "boss_shell", "enemy_shell_trail");
  Projectile(kBossMissile, "rocket", "enemy_rocket_trail");
  Projectile(kBile, nullptr, "beetle_bile_trail");

  Impact(kFlameSplash, "enemy_flame_splash");
  Impact(kBlastSmall, "enemy_blast_small");
  Impact(kBlast, "enemy_blast");
  Impact(kZap, "enemy_zap");
  Impact(kBileSplash, "beetle_bile_splash");

  Arc(kShockArc, {.tint = Color::Hex(0xa8ff5a), .width = 0.7F, .jag = 3.5F, .hit = "enemy_shock_hit"});
  Arc(kBeam, {.tint = Color::Hex(0x8cff3a), .width = 1.5F, .jag = 0.8F, .hit = "enemy_ray_hit"});
}

}  // namespace ink::content

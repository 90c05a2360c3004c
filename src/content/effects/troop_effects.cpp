#include "content/effects/troop_effects.h"

#include <string>

#include "battle/effects/chain_lightning.h"
#include "content/effects/landing_burst.h"
#include "content/effects/start_flash.h"
#include "platform/render/particle_effect.h"

namespace ink::content {
namespace {

/// A particle effect that plays from the moment its node comes to life, as impacts and trails do.
void Burst(const std::string& name) {
  Template::Register("Effect/" + name,
                     [recipe = "Particles/" + name](Node& root) { root.Add<ParticleEffect>(recipe, true); });
}

/// A projectile is what its trail draws: a glowing head that moves with it and a wake that stays behind.
void Projectile(const std::string& name, const char* landing = nullptr) {
  Template::Register("Effect/" + name, [name, landing](Node& root) {
    root.Add<ParticleEffect>("Particles/" + name, true);
    if (landing != nullptr) root.Add<LandingBurst>().burst = &Template::Load(landing);
  });
}

struct LineLook {
  const char* name;
  Color tint;
  float width;
  const char* impact;  ///< recipe played where it strikes
  const char* flash;   ///< and where it leaves the firer
};

/// A jagged line between the firer and its victim, with a flash at the victim's end.
void LineOfLight(const LineLook& look) {
  Template::Register(std::string("Effect/") + look.name, [look](Node& root) {
    constexpr float kDisplacement = 2.6F;  // world units, of the first kink
    constexpr float kDetail = 0.35F;       // kinks smaller than this are not made
    constexpr float kRaise = 1.2F;         // both ends are lifted to the victim's chest
    auto& line = root.Add<Line>();
    line.width = look.width;
    line.material.SetColor("_TintColor", look.tint);
    auto& light = root.Add<ChainLightning>();
    light.displacement = kDisplacement;
    light.detail = kDetail;
    light.yOffset = kRaise;
    root.AddChild("impact").Add<ParticleEffect>(look.impact, true);
    Node& flash = root.AddChild("flash");
    flash.Add<StartFlash>().light = light;
    flash.Add<ParticleEffect>(look.flash, true);
  });
}

}  // namespace

void RegisterTroopEffects() {
  for (const char* impact : {"troop_blast_small", "troop_blast_big", "troop_flame_splash", "troop_bullet_hit"})
    Burst(impact);
  Projectile("troop_rocket");
  Projectile("troop_shell");
  Projectile("troop_flame", "Effect/troop_flame_splash");
  Projectile("troop_grenade");
  Projectile("troop_missile");
  Projectile("troop_bullet", "Effect/troop_bullet_hit");
  LineOfLight({"troop_lightning", Color::Hex(0x9fb6ff), 0.55F, "Particles/troop_zap", "Particles/troop_coil_flash"});
  LineOfLight({"troop_ray", Color::Hex(0x7ff6ff), 0.8F, "Particles/troop_prism_hit", "Particles/troop_prism_flash"});
}

}  // namespace ink::content

#include "content/effects/battle_effects.h"

#include "battle/effects/death_dirt.h"
#include "platform/render/particle_effect.h"
#include "platform/render/world_sprite.h"
#include "platform/scene/template.h"

namespace ink::content {

void RegisterBattleEffects() {
  // Lies flat on the ground; the splat itself turns it about its own axis and grows it to its size.
  Template::Register("Other/DeathDirt", [](Node& root) {
    auto& splat = root.Add<DeathDirt>();
    splat.atlas = {"Atlas/Splats"};
    root.SetAngles({90, 0, 0});
    splat.spirteRender = root.Add<WorldSprite>();
  });
  Template::Register("Other/gold_coin", [](Node& root) { root.Add<ParticleEffect>("Particles/gold_coin", true); });
}

}  // namespace ink::content

#include "content/effects/nuke_effects.h"

#include "battle/skills/strikes.h"
#include "content/effects/blast_char.h"
#include "content/effects/nuke_aftermath.h"
#include "content/effects/scorch_fade.h"
#include "content/effects/strike_parts.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink::content {

void RegisterNukeEffects() {
  using namespace nuke_effects;
  // A faceted crater in burnt ground that fades at the end, with smoke and sparks rising from it for a while, and the
  // scenery round it charred for as long.
  Template::Register(kScorch, [](Node& root) {
    constexpr float kFadeSeconds = 6;
    constexpr float kCharRadius = 14;  // a little beyond the crater, where the fireball reached
    auto& fade = root.Add<ScorchFade>();
    fade.mark = root.AddChild("crater").Add<ModelView>("Model/Effect/nuke_scorch");
    fade.mark->showsShadow = false;
    fade.seconds = kScorchSeconds;
    fade.fadeSeconds = kFadeSeconds;
    root.Add<ParticleEffect>("Particles/nuke_scorch", true);
    auto& burn = root.Add<BlastChar>();
    burn.radius = kCharRadius;
    burn.seconds = kScorchSeconds;
    burn.fadeSeconds = kFadeSeconds;
  });
  Template::Register(kNuke, [](Node& root) {
    constexpr float kAimScale = 4;  // the crosshair, 16 across
    Node& blast = BuildStrike(root, root.Add<Nuke>(),
                              {.bomb = "Model/Effect/nuke_bomb",
                               .trail = "Particles/hazard_bomb_trail",
                               .bombScale = 1.8F,
                               .dropHeight = 60,
                               .aimScale = kAimScale,
                               .blast = "Particles/nuke_flash",
                               .blastSound = "Sound/NukeExplosion"});
    // The blast's parts play together with the flash, as effects below it.
    for (const char* part : {"Particles/nuke_fireball", "Particles/nuke_ring"})
      blast.AddChild("part").Add<ParticleEffect>(part);
    auto& aftermath = blast.Add<NukeAftermath>();
    aftermath.scorch = &Template::Load(kScorch);
    // The mushroom cloud: a stem of faceted puffs, and a cap that rises on it and rolls outward.
    aftermath.stem = blast.AddChild("stem").Add<ModelView>("Model/Effect/nuke_cloud_stem");
    aftermath.cap = blast.AddChild("cap").Add<ModelView>("Model/Effect/nuke_cloud_cap");
    aftermath.fireball = blast.AddChild("fireball").Add<ModelView>("Model/Effect/nuke_fireball");
    for (const Ref<ModelView>& view : {aftermath.stem, aftermath.cap, aftermath.fireball}) view->showsShadow = false;
  });
}

}  // namespace ink::content

#include "content/effects/defence_effects.h"

#include <string>

#include "content/effects/landing_burst.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

/// A particle effect that plays from the moment its node comes to life.
void Burst(const std::string& name) {
  Template::Register("Effect/" + name,
                     [recipe = "Particles/" + name](Node& root) { root.Add<ParticleEffect>(recipe, true); });
}

}  // namespace

void RegisterDefenceEffects() {
  Burst("defence_tower_hit");
  Burst("defence_bomb_blast");
  // A tower's round is only its tracer; it sparks where it lands.
  Template::Register("Effect/defence_tower_round", [](Node& root) {
    root.Add<ParticleEffect>("Particles/defence_tower_round", true);
    root.Add<LandingBurst>().burst = &Template::Load("Effect/defence_tower_hit");
  });
  // A bomb is seen falling, nose first, with a wisp behind it; the one who drops it gives it its blast.
  Template::Register("Effect/defence_bomb", [](Node& root) {
    constexpr float kSize = 1.8F;  // of the model, to be made out from the battle camera
    Node& shell = root.AddChild("shell");
    shell.SetLocalScale(Vec3(kSize));
    shell.Add<ModelView>("Model/Base/bomb");
    root.Add<ParticleEffect>("Particles/defence_bomb_trail", true);
  });
}

}  // namespace ink::content

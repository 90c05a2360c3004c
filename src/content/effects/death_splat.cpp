#include "content/effects/death_splat.h"

#include "battle/effects/death_dirt.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink::content {

void RegisterDeathSplat() {
  Template::Register("Other/DeathDirt", [](Node& root) {
    // Both before the splat pops up to five times its size.
    constexpr float kSize = 0.8F;
    // The splat is placed at the foot of the ground's patches; this lifts it over them and under the shadows.
    constexpr float kLift = 0.024F;
    const Quat flat = AxisRotation(kRight, 90);
    root.SetRotation(flat);
    Node& picture = root.AddChild("picture");
    picture.SetLocalPosition(AxisRotation(kRight, -90) * kUp * kLift);
    auto& splat = root.Add<DeathDirt>();
    splat.atlas = {"Atlas/Splats"};
    splat.spirteRender = picture.Add<WorldSprite>(Sprite::Load("Atlas/Splats/0"), Vec2(kSize));
  });
  Template::Register("Other/gold_coin", [](Node& root) { root.Add<ParticleEffect>("Particles/gold_coin", true); });
}

}  // namespace ink::content

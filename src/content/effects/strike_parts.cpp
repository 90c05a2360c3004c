#include "content/effects/strike_parts.h"

#include <string>

#include "content/effects/show_sound.h"
#include "platform/render/model_view.h"

namespace ink::content {

Node& BuildStrike(Node& root, Strike& strike, const StrikeLook& look) {
  Node& bomb = root.AddChild("bomb");
  bomb.SetLocalPosition({0, look.dropHeight, 0});
  bomb.SetLocalScale(look.bombScale);
  bomb.Add<ModelView>(std::string(look.bomb)).showsShadow = false;
  bomb.AddChild("trail").Add<ParticleEffect>(look.trail, true);
  strike.nukeObj = bomb;

  Node& aim = root.AddChild("aim");
  aim.SetLocalScale(look.aimScale);
  aim.Add<ModelView>("Model/Effect/strike_aim").showsShadow = false;
  strike.AimAnim = aim;
  Node& marker = root.AddChild("marker");
  marker.SetLocalScale(look.aimScale);
  strike.aimParticle = marker.Add<ParticleEffect>("Particles/skill_aim");

  // Asleep until the bomb lands, so that its sound is heard then and not when the strike is made.
  Node& blast = root.AddChild("blast");
  strike.nukeExplosion = blast.Add<ParticleEffect>(look.blast);
  blast.Add<ShowSound>(std::string(look.blastSound));
  blast.SetActive(false);
  return blast;
}

}  // namespace ink::content

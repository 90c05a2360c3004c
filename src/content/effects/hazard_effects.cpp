#include "content/effects/hazard_effects.h"

#include "battle/skills/hazards.h"
#include "battle/skills/strikes.h"
#include "content/effects/meteor_landing.h"
#include "content/effects/rising_label.h"
#include "content/effects/show_sound.h"
#include "content/effects/strike_parts.h"
#include "content/ui/kit/kit.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"

namespace ink::content {
namespace {

using namespace hazard_effects;

/// A stone that falls in flames and stays where it lands, walked round as the scenery is.
void RegisterMeteor() {
  Template::Register(kMeteorImpact,
                     [](Node& root) { root.Add<ParticleEffect>("Particles/hazard_meteor_impact", true); });
  Template::Register(kMeteor, [](Node& root) {
    constexpr float kWidth = 4;   // across the stone and a little of its crater rim
    constexpr float kHeight = 3;  // world units
    root.Add<Aerolite>().vfx = &Template::Load(kMeteorImpact);
    root.Add<ModelView>("Model/Effect/meteor");
    Collider& blocker = root.Add<Collider>();
    blocker.shape = Collider::Shape::Cylinder;
    blocker.center = {0, kHeight / 2, 0};
    blocker.size = {kWidth, kHeight, kWidth};
    blocker.isObstacle = true;
    auto& landing = root.Add<MeteorLanding>();
    landing.trail = root.AddChild("trail").Add<ParticleEffect>("Particles/hazard_meteor_trail", true);
    landing.smoke = root.AddChild("smoke").Add<ParticleEffect>("Particles/hazard_meteor_smoke");
    Node& crater = root.AddChild("crater");
    crater.Add<ModelView>("Model/Effect/meteor_crater").showsShadow = false;
    crater.SetActive(false);
    landing.crater = crater;
  });
}

/// A poisoned patch of ground round a leaking drum, fenced by warning stripes as wide as the tables' zones.
void RegisterRadiation() {
  Template::Register(kRadiation, [](Node& root) {
    root.Add<Radiation>();
    root.Add<ShowSound>("Sound/RadiationZone");
    root.AddChild("edge").Add<ModelView>("Model/Effect/radiation_ring").showsShadow = false;
    root.Add<ParticleEffect>("Particles/hazard_radiation", true);
    root.AddChild("drum").Add<ModelView>("Model/Effect/radiation_drum");
  });
}

/// The number that a zone's pulse takes from a unit, in toxic green. Its text is the first child of the first child.
void RegisterDamageLabel() {
  static constexpr Color kToxic = Color::Hex(0xc6ff4a);
  static constexpr Color kOutline = Color::Hex(0x1c3a10);
  Template::Register(kDamageLabel, [](Node& root) {
    constexpr float kOutlineEms = 0.12F;
    Put(root, At(0, 0, 160, 56));
    Node& body = AddBox(root, "body", Fill());
    Text& text = AddLabel(body, "num", Fill(), {.size = 36, .color = kToxic});
    text.outline = kOutlineEms;
    text.outlineColor = kOutline;
    auto& rising = root.Add<RisingLabel>();
    rising.body = body;
    rising.text = text;
  });
}

void RegisterBombing() {
  Template::Register(kBombing, [](Node& root) {
    BuildStrike(root, root.Add<BombingArea>(),
                {.bomb = "Model/Effect/bomb",
                 .trail = "Particles/hazard_bomb_trail",
                 .bombScale = 1.5F,
                 .dropHeight = 45,
                 .aimScale = 1.6F,
                 .blast = "Particles/hazard_bomb_blast",
                 .blastSound = "Sound/BombExplosion"});
  });
}

}  // namespace

void RegisterHazardEffects() {
  RegisterMeteor();
  RegisterRadiation();
  RegisterDamageLabel();
  RegisterBombing();
}

}  // namespace ink::content

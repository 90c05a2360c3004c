#include "content/effects/commander_effects.h"

#include <string>

#include "battle/effects/chain_lightning.h"
#include "battle/skills/skill_tips.h"
#include "content/ui/kit/kit.h"
#include "platform/render/line.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

/// An effect that plays from the moment its node comes to life, as shots, blasts and markers do.
void Playing(const std::string& path, const std::string& recipe) {
  Template::Register(path, [recipe](Node& root) { root.Add<ParticleEffect>(recipe, true); });
}

/// Dr. Volt's bolt: a jagged cyan line from the gauntlet, with a flash where it strikes.
void RegisterBolt() {
  Template::Register(commander_effects::kLightning, [](Node& root) {
    constexpr float kWidth = 0.7F;
    constexpr float kDisplacement = 3.2F;  // world units, of the first kink
    constexpr float kDetail = 0.35F;       // kinks smaller than this are not made
    constexpr float kRaise = 1.4F;         // both ends are lifted to the victim's chest
    auto& line = root.Add<Line>();
    line.width = kWidth;
    line.material.SetColor("_TintColor", Color::Hex(0x8fe8ff));
    auto& light = root.Add<ChainLightning>();
    light.displacement = kDisplacement;
    light.detail = kDetail;
    light.yOffset = kRaise;
    root.AddChild("impact").Add<ParticleEffect>("Particles/commander_zap", true);
  });
}

/// The bar over a wounded commander.
void RegisterHeroBar() {
  static constexpr Color kHealthy = Color::Hex(0x4cc35a);
  Template::Register("Other/HeroHpBar", [](Node& root) { BuildHealthBar(root, {150, 30}, kHealthy); });
}

/// The banner that names a skill as it is used: its icon in a badge and its name on a ribbon. It is placed a little
/// above the screen's middle, so it is drawn higher again: over the open field between the headquarters' health bar
/// and the top bar, clear of the headquarters and of the deck on every phone's shape.
void RegisterSkillBanner() {
  Template::Register("vxf/vfx_ui_showskill", [](Node& root) {
    constexpr float kRaise = 320;  // canvas units above where it is placed, which is 100 above the middle
    Put(root, At(0, 0, 460, 120));
    auto& tips = root.Add<SkillTips>();
    tips.atlas.folder = "Atlas/Cards";
    Node& body = AddBox(root, "body", At(0, kRaise, 460, 120));
    AddPanel(body, "ribbon", At(30, 0, 400, 84), "ribbon");
    tips.skillNameText = AddLabel(body, "name", At(60, 4, 300, 60), {.size = 34});
    AddIcon(body, "badge", At(-170, 0, 120, 120), "badge");
    tips.SkillIcon = AddIcon(body, "icon", At(-170, 0, 96, 96), "Atlas/Cards/skill_rally");
  });
}

}  // namespace

void RegisterCommanderEffects() {
  using namespace commander_effects;
  for (const char* path : {kInkShot, kInkSplash, kRocket, kBlast, kRobotShell, kRobotMissile, kBomb, kBombBlast}) {
    const std::string name(path);
    Playing(name, "Particles/" + name.substr(name.find('/') + 1));
  }
  Playing("Other/Spark", "Particles/commander_spark");
  Playing("vxf/vfx_bombingAiming", "Particles/skill_aim");
  Playing("vxf/vfx_robotappear", "Particles/skill_robot_appear");
  RegisterBolt();
  RegisterHeroBar();
  RegisterSkillBanner();
}

}  // namespace ink::content

#include "content/effects/enemy_effects.h"
#include "content/units/enemies.h"
#include "content/units/enemy_kit.h"

namespace ink::content {
namespace {

/// Registers "Entity/Enemy/<model>": one of the event's beetles, drawn at `size`, that bursts in ink when it falls.
template <class Fit>
void Beetle(const char* model, float size, Fit fit) {
  Template::Register(std::string("Entity/Enemy/") + model, [model, size, fit](Node& root) {
    constexpr float kMiddle = 0.9F;  // the shell's centre above the ground
    root.SetLocalScale(size);
    const EnemyKit kit(root, model, EnemyKit::Facade::Infantry);
    kit.DeathBlast("beetle_burst", kMiddle);
    fit(kit, kit.unit);
  });
}

}  // namespace

void RegisterEnemyBeetles() {
  using namespace enemy_shots;
  constexpr float kHornSize = 1.6F;
  constexpr float kSpitterSize = 1.15F;

  // The jaws bite with no shot of their own, so the little one reaches the headquarters from a little further off.
  Beetle("beetle_small", 1, [](const EnemyKit& kit, HostileEntity& /*unit*/) { kit.Sound("Sound/BeetleBite"); });
  Beetle("beetle_horn", kHornSize, [](const EnemyKit& kit, HostileEntity& /*unit*/) { kit.Sound("Sound/BeetleBite"); });

  Beetle("beetle_spitter", kSpitterSize, [](const EnemyKit& kit, HostileEntity& unit) {
    constexpr float kBileSpeed = 1.1F;
    constexpr float kRetch = 0.25F;  // seconds from the heave of the belly to the glob leaving
    unit.atkPoint = kit.Point("mouth");
    unit.atkEffect = unit.atkPoint->Add<ParticleEffect>("Particles/beetle_spit");
    unit.arrows = &Template::Load(kBile);
    unit.desEffect = &Template::Load(kBileSplash);
    unit.ish = true;
    unit.arrSpeed = kBileSpeed;
    unit.delaySpeed = kRetch;
    kit.Sound("Sound/BeetleSpit");
  });
}

}  // namespace ink::content

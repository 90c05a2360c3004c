#pragma once

#include <string_view>

#include "battle/units/hostile_entity.h"
#include "platform/render/model_view.h"

namespace ink::content {

/// Puts together the parts that every enemy's template has: its model, the facade that poses it, its path agent and its
/// unit, and the named points and effects that its weapon needs.
class EnemyKit {
 public:
  enum class Facade {
    Infantry,  ///< baked clips, played by GpuAnim
    Vehicle,   ///< the state machine, by TankAnim
    Boss,      ///< the state machine, by HeroAnim, with a hit-point bar
    Ape,       ///< the state machine, by KingKongAnim
  };

  enum class Side {
    Wave,   ///< an EnemyEntity, drawn from Model/Enemy
    Bonus,  ///< the BonusEnemyEntity of a bonus fight, drawn from Model/BonusEnemy
  };

  /// `model` is the name of a file in the side's model folder.
  EnemyKit(Node& root, std::string_view model, Facade facade, Side side = Side::Wave);

  HostileEntity& unit;
  ModelView& view;

  /// A node at one of the model's points, raised or lowered by `lift`.
  Node& Point(std::string_view name, float lift = 0) const;
  /// A particle effect at one of the model's points, facing the model's way.
  Ref<ParticleEffect> Effect(std::string_view point, std::string_view recipe) const;
  /// Its shot: a projectile template fired from the point "muzzle", with a flash there, and the template that shows
  /// where it lands.
  void Shot(std::string_view flash, const char* projectile, const char* impact) const;
  /// Its attack sound, played at each attack.
  void Sound(std::string_view path) const;
  /// An ape's fists and its ground slam from the point "slam": the shake comes `windUp` seconds after the fists are
  /// raised and throws troops `reach` away.
  void ApeSlam(float windUp, float reach) const;
  /// A burst on its death, at its middle.
  void DeathBlast(std::string_view recipe, float height) const;
};

}  // namespace ink::content

#pragma once

#include "core/math/parabola_path.h"
#include "platform/scene/template.h"

namespace ink {

class EntityBase;

/// Flies a projectile and deals its damage on arrival. Whoever fires mounts one, sets its fields and calls Init().
class ArrowsCtrl : public Component {
 public:
  /// Hangs the projectile on its launch point, at `size` in the world, and gives it a controller.
  static ArrowsCtrl& Mount(Node& projectile, Node& launchPoint, float size = 1);

  Ref<EntityBase> target;
  Vec3 targetPos;
  double value = 0;
  float ballisticSpeed = 1;
  bool isParabolic = false;
  bool isRange = false;  ///< it strikes a square instead of its target
  bool isEnemy = false;  ///< that square strikes the player's side
  int rangeValue = 1;    ///< half the square's width
  const Template* DesEffect = nullptr;
  float g = -50;
  int hi = 0;

  void Init();
  void OnUpdate(float seconds);
  void onGargetP();
  void OnAfterFrame() override;

 private:
  void DealDamage() const;

  ParabolaPath parabolaPath;
  float moveSpeed = 5;  ///< seconds of the curve in each second of flight
  bool isEnd = false;
  int fightSerial = 0;
};

}  // namespace ink

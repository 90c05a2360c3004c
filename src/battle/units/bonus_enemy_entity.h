#pragma once

#include "battle/units/hostile_entity.h"

namespace ink {

/// The one boss of a bonus fight. The fight is won when its corpse leaves the field.
class BonusEnemyEntity : public HostileEntity {
 public:
  void InitEntity() override;
  void Attack() override;
  void AttackAction() override;
  void Move() override;
  void FindTarget() override;
  void OnBackComplete() override;
  void OnUpdate() override { KeepFooting(State::Idle); }
  void Idle() override { Engage(); }
  void DisThis() { GetNode().Destroy(); }

 private:
  void Deregister() override;

  float ti = 0;  ///< seconds walked since it last thought its target over
  int fightSerial = 0;
};

}  // namespace ink

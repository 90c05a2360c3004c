#pragma once

#include "battle/units/drawn_entity.h"

namespace ink {

/// A troop card that lies where it was drawn and blows up when an enemy steps near. Nothing else can harm it.
class MinesEntity : public DrawnEntity {
 public:
  void InitEntity() override;
  void CalAtk() override { WeighAttack(); }
  void AttackAction() override;
  using EntityBase::GetHit;
  void GetHit(double /*value*/) override {}
  void Dead() override {}
  void Idle() override;
  void Death() override;
  void OnFirstFrame() override { InitEntity(); }
  void OnDestroyed() override;

 private:
  void LeaveField() override;

  bool isBoom = false;
};

}  // namespace ink

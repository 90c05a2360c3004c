#pragma once

#include "battle/units/drawn_entity.h"

namespace ink {

/// The engineer: it mends the headquarters while that is hurt and near, and fights otherwise.
class RepairEntity : public DrawnEntity {
 public:
  void InitEntity() override;
  void CalAtk() override { WeighAttack(); }
  void AttackAction() override;
  void Move() override;
  void FindTarget() override;
  void Blow() override {}
  void OnFirstFrame() override { InitEntity(); }

 private:
  void Deregister() override;
  /// Looks for other work when its target is the headquarters and that is whole again.
  bool FinishesMending();

  float atkScopeBase = 0;
};

}  // namespace ink

#pragma once

#include "battle/units/hostile_entity.h"

namespace ink {

/// An enemy of a wave. Until the player has seen it, it makes for the headquarters and cannot be attacked.
class EnemyEntity : public HostileEntity {
 public:
  bool isVision = false;
  bool isLeader = false;  ///< leads its group, and has not been seen yet

  void InitEntity() override;
  void AttackAction() override;
  void FindTarget() override;
  void OnBackComplete() override;
  void OnUpdate() override;
  void BeComeLeader() override;
  void Death() override;

 private:
  void Deregister() override;
  void BecomeSeen();
  /// True when that counted a wave off.
  bool EndLeading();

  Ref<Node> leaderArrow;
  float bronTime = 0;  ///< seconds since it was spawned
};

}  // namespace ink

#pragma once

#include "battle/units/air_pass.h"
#include "battle/units/armed_entity.h"

namespace ink {

/// A fixed defence. It stands in no list, so enemies never choose it, and it keeps the stats that it was made with.
class DefenceEntity : public ArmedEntity {
 public:
  void CalAtk() override { WeighAttack(); }
  void Dead() override;
  void BodyDisappear() override { SinkAsCorpse(); }
  virtual void Death() { ShowDeath(); }
  void Disappear() { GetNode().Destroy(); }
  void OnFirstFrame() override { InitEntity(); }

 protected:
  /// From the base card of the same number.
  void InitFromCard(Enums::EntityType kind);
  void TargetNearestEnemy();
};

/// A tower, which shoots at a random enemy.
class TowerEntity : public DefenceEntity {
 public:
  // Set by the template.
  float delaySpeed = 0;  ///< seconds from the attack to its effect

  void InitEntity() override;
  void AttackAction() override;
  void FindTarget() override;
  void Idle() override;
  void NewArrow() override { towerEffect->TowerEffect(target.Get(), atkValue, atkScope); }
};

/// An airship, which flies to the nearest enemy and bombs it.
class AirShipEntity : public DefenceEntity {
 public:
  void InitEntity() override;
  void AttackAction() override;
  void FindTarget() override;
  void Idle() override { Engage(); }
  void NewArrow() override;
  void OnPhysicsStep() override;
};

/// The plane, which crosses the field now and then and strafes from where it nears its target.
class PlaneEntity : public DefenceEntity {
 public:
  // Set by the template.
  Ref<Node> exhaustEffect;
  Ref<Node> arrowEffect;

  void InitEntity() override;
  void CalAtk() override { atkValue = atkValueBase; }
  void Attack() override {}
  void AttackAction() override;
  void Move() override;
  void FindTarget() override { TargetNearestEnemy(); }
  void Idle() override;

 private:
  AirPass pass;
  float idleTime = 0;
  float idleTimeInterval = 0;  ///< seconds between passes
  bool isAtt = false;          ///< this pass may still open fire
};

}  // namespace ink

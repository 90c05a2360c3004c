#pragma once

#include "battle/units/armed_entity.h"

namespace ink {

/// What the player's units on the ground have in common.
class FriendlyEntity : public ArmedEntity {
 public:
  // Set by the template.
  float ArrSpeed = 1;
  float delayTime = 0.4F;  ///< seconds from the attack to the launch

  using EntityBase::GetHit;
  /// The dome stops it.
  void GetHit(double value) override;
  void InitEntity() override;
  void CalAtk() override;
  void AttackAction() override;
  void FindTarget() override;
  void Dead() override;
  void OnBackComplete() override { Deregister(); }
  void OnUpdate() override;
  void Blow() override;
  void BodyDisappear() override { SinkAsCorpse(); }
  void Idle() override { Engage(); }
  void NewArrow() override;
  virtual void Death() { ShowDeath(); }

 protected:
  /// The search limit of troops and the commander: about 77 units.
  static constexpr float kWideSearch = 6000;

  /// From a troop's, a summon's or a commander's row.
  template <class Record>
  void InitFromRow(const Record& row) {
    SetStats(row.CardHP, row.CardAtk, row.CardAtkSpd, static_cast<float>(row.CardRange), row.MoveSpeed);
    atkTime = atkSpeed;
    findScope = Square(static_cast<float>(row.SearchRange));
    splash = row.HurtRange;
  }
  /// Takes one of its entries off the registry.
  virtual void Deregister() {}

  int splash = 0;
  bool isD = false;  ///< it has been told to disappear
};

}  // namespace ink

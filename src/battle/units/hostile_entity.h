#pragma once

#include "battle/units/armed_entity.h"
#include "data/levels/enemy_models.h"

namespace ink {

/// What wave enemies and the bonus boss have in common.
class HostileEntity : public ArmedEntity {
 public:
  // Set by the template.
  float arrSpeed = 1;
  int arrSize = 0;          ///< the projectile's scale; 0 leaves it as it is
  float delaySpeed = 0.4F;  ///< seconds from the attack to the launch
  Ref<ParticleEffect> skillEffect;
  Ref<TowerEffectBase> skillTowerEffect;
  Ref<TowerEffectBase> deadTowerEffect;
  bool isboom = false;  ///< the corpse shrinks away

  const MonsterVO* monsterVO = nullptr;
  float hurtRange = 0;
  bool isAttackWell = false;  ///< it goes for the headquarters alone
  int coinValue = 0;

  void CalAtk() override { WeighAttack(); }
  void Attack() override;
  void Dead() override;
  void BodyDisappear() override;
  void NewArrow() override;
  void NewSkill() override;
  virtual void Death();
  void Disappear() { OnBack(); }

 protected:
  void InitFromRow(const MonsterVO& row);
  /// Drops from the sky into the state `landed`, and keeps looking for something better than the headquarters.
  void KeepFooting(State landed);
  /// Targets a troop, a summon or a repairer, or else the commander. False when there is none.
  bool TargetDefender();
  /// Leaves the registry.
  virtual void Deregister() = 0;

 private:
  void Launch(ArrowsCtrl& shot);

  double AtTime = 0;  ///< game time of the last look for a better target
};

}  // namespace ink

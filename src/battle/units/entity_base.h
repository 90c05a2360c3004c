#pragma once

#include "battle/animation/anim_base.h"
#include "battle/row.h"
#include "data/enums.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/particle_effect.h"

namespace ink {

class AudioClip;
class HeroAnim;

/// A unit of the battlefield: its numbers, and a state machine that it runs once a frame. The kinds override its steps.
///
/// A unit lives once. Dead is final, and the pool never hands a returned unit out again.
class EntityBase : public Component {
 public:
  using State = Enums::EntityState;
  using Side = Enums::EntitySide;
  /// What a unit's choice adds to its target's crowding weight.
  static constexpr int kCrowding = 5;

  // Set by the template.
  Enums::EntityType entityType = Enums::EntityType::Null;
  const AudioClip* atkAudio = nullptr;  ///< played instead of its kind's sound
  Ref<ParticleEffect> deadEffect;
  float HighStandard = 0;  ///< the height at which it stands

  int id = 0;  ///< of the row that it is made from
  bool isSupport = false;
  Side entitySide = Side::Enemy;
  Enums::UnitType unitType = Enums::UnitType::Other;
  int weighted = 0;  ///< crowding weight: makes it a less likely choice
  bool isInvincible = false;
  Ref<EntityBase> target;

  double maxHpValue = 0;
  double hpValue = 0;
  double atkValueBase = 0;
  double atkValue = 0;  ///< of the next hit
  float DamageToArmor = 1;
  float DamageToInf = 1;
  float atkTime = 0;
  float atkSpeed = 0;  ///< seconds between attacks
  float atkScope = 0;
  float findScope = 0;  ///< a squared distance
  float moveSpeed = 0;
  float moveSpeedCoe = 0;
  float curMoveSpeed = 0;
  float blowX = 0;
  float blowY = 0;
  Vec3 blowDir;

  State StateType() const { return stateType; }
  void SetStateType(State state) {
    if (!IsDead()) stateType = state;
  }
  bool IsDead() const { return stateType == State::Dead; }
  /// Neither dead nor back in the pool.
  bool IsOnField() const { return !IsDead() && IsActive(); }
  bool IsHeadquarters() const { return entityType == Enums::EntityType::Stronghold; }

  virtual void InitEntity();
  virtual void CalAtk() {}
  virtual void Attack();
  virtual void AttackAction();
  virtual void GetHit(double value) { Lose(value); }
  /// A share of the maximum hit points, from which no dome protects.
  virtual void GetHit(float value, bool isPo);
  virtual void GetReHP(double value);
  virtual void Move();
  virtual void FindTarget() {}
  virtual void NoInvincible() { isInvincible = false; }
  virtual void ISRevive(bool isre);
  virtual void Dead();
  virtual void OnBack();
  virtual void OnBackComplete() {}
  virtual void OnUpdate() {}
  virtual void Blow() {}
  virtual void BodyDisappear() {}
  virtual void Idle() {}
  virtual void BeComeLeader() {}
  virtual void SelfPosPlayEffect() {}

  /// The seconds by which the attack timer advances in this frame.
  float ComputingSpeed() const;
  void Fly();
  void BlowStart(float x, float y, Vec3 dir);

  void OnFrame() override;

 protected:
  /// Finds the facade and the path agent.
  void FindParts();
  /// The interval gets an offset of its own, so that a rank does not fire as one.
  void SetStats(double hitPoints, double attack, float interval, float range, float speed);
  template <class Record>
  void SetDamageFactors(const Record& row) {
    DamageToArmor = static_cast<float>(row.DamageToArmor);
    DamageToInf = static_cast<float>(row.DamageToInf);
  }
  /// The damage factor against the target's armour class; 1 without a target.
  float TypeFactor() const;
  /// Sets the attack by that factor alone, if there is a target.
  void WeighAttack();

  bool HasTarget() const { return target && target->IsOnField(); }
  /// Takes the unit as the target and adds to its crowding weight. Null changes nothing.
  bool Choose(EntityBase* unit);
  /// Finds a target, or faces it and starts to attack or to walk, by a square range test.
  void Engage();
  /// Falls toward HighStandard while more than `slack` above it; true on landing.
  bool Fall(float speed, float slack);
  void Halt();
  bool IsInAura() const;
  void LeaveSplat(int coins = 0);
  /// The death effect if there is one, or else a splat.
  void ShowDeath();
  void SinkAsCorpse();

  Ref<AnimBase> animM;
  Ref<HeroAnim> heroAnim;  ///< the facade again, if it is a hero's
  Ref<PathAgent> aiPath;

 private:
  void Lose(double value);
  void TurnToTarget(float share);
  void FallAsHeadquarters();

  State stateType = State::Idle;
  bool isDirt = false;
};

/// Nothing when the template has no such effect.
inline void Play(const Ref<ParticleEffect>& effect) {
  if (effect) effect->Play();
}

}  // namespace ink

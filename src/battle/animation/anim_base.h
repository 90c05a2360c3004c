#pragma once

#include "platform/animation/animation_machine.h"

namespace ink {

/// What a unit asks of its model. Each kind of facade answers the calls that its models can, and ignores the rest.
class AnimBase : public Component {
 public:
  virtual void PlayAttackAnim() {}
  virtual void PlayIdleAnim() {}
  virtual void PlayMoveAnim() {}
  virtual void PlaydeadAnim() {}
  virtual void PlayConjureAnim() {}
  virtual void PlayBreatheShow() {}
  virtual void PlayShow() {}
  virtual void PlayLiftAnim() {}
  virtual void PlayFallAnim() {}
  virtual void StopAnim() {}
  virtual void PlayFlyAnim() {}
  virtual void PlayShowAnim() {}
  virtual void SetAnimSpeed(float /*speed*/) {}
  virtual void PlayDropAnim() {}
};

/// A facade over a player component of the same node, which it looks up at first use.
template <class Player>
class PlayerAnim : public AnimBase {
 public:
  /// Null when the node has none.
  Player* GetPlayer() {
    if (!player) player = GetNode().template Get<Player>();
    return player.Get();
  }

 private:
  Ref<Player> player;
};

/// A facade over the animation state machine.
class MachineAnim : public PlayerAnim<AnimationMachine> {
 protected:
  void SetBool(std::string_view name, bool value) {
    if (AnimationMachine* machine = GetPlayer()) machine->SetBool(name, value);
  }
  void SetTrigger(std::string_view name) {
    if (AnimationMachine* machine = GetPlayer()) machine->SetTrigger(name);
  }
};

}  // namespace ink

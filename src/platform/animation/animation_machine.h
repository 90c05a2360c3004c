#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/animator.h"

namespace ink {

/// Chooses a model's clip from named parameters. Parameters that its definition does not have are ignored.
class AnimationMachine : public Animator {
 public:
  /// States are named after their clips. One whose clip the model lacks is never entered by a transition.
  struct Transition {
    std::string from;  ///< empty: any state
    std::string to;
    /// What it waits for; all that are given must hold.
    std::string trigger;
    std::string whenTrue;
    std::string whenFalse;
    bool afterClip = false;
    float fade = 0.15F;  ///< seconds
  };
  struct Definition {
    std::string firstState;
    std::vector<std::string> bools;  ///< at most 32
    /// The first that holds is taken.
    std::vector<Transition> transitions;
  };

  /// The definition is shared, and must outlive the machine.
  explicit AnimationMachine(const Definition& definition) : definition(&definition), state(definition.firstState) {}

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return (bools & BitOf(name)) != 0; }
  /// Acts at once; a trigger that no transition takes is forgotten.
  void SetTrigger(std::string_view name);
  std::string_view State();

  void OnEnabled() override;

 private:
  void CatchUp() override;
  std::uint32_t BitOf(std::string_view name) const;
  /// All but its trigger and its wait for the clip.
  bool Holds(const Transition& transition) const;
  double DueAt(const Transition& transition) const;
  void Take(const Transition& transition, double moment);

  const Definition* definition;
  std::string_view state;
  std::uint32_t bools = 0;
  double changedAt = 0;  ///< on the clock: the last change of a bool or of the state
};

}  // namespace ink

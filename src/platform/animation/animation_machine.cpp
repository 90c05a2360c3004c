/*
 * Runs a state machine lazily: nothing is evaluated until a parameter changes, the state is asked
 * for or CatchUp is called. CatchUp then replays the transitions that fell due, each dated to its
 * own moment rather than to now, so clips start on time however late the call is.
 */
#include "platform/animation/animation_machine.h"

namespace ink {

void AnimationMachine::OnEnabled() {
  Animator::OnEnabled();
  bools = 0;
  state = definition->firstState;
  changedAt = Clock();
  Begin(FindClip(state), 0, changedAt);
}

std::uint32_t AnimationMachine::BitOf(std::string_view name) const {
  const auto found = std::ranges::find(definition->bools, name);
  // The third name gives 1 << 2 = 4. An unknown name gives 0, so it reads as false.
  return found == definition->bools.end() ? 0 : 1U << (found - definition->bools.begin());
}

void AnimationMachine::SetBool(std::string_view name, bool value) {
  const std::uint32_t bit = BitOf(name);
  if (bit == 0 || ((bools & bit) != 0) == value) return;
  // Transitions due under the old value are taken before the flip could hide them.
  CatchUp();
  bools ^= bit;
  changedAt = Clock();
}

void AnimationMachine::SetTrigger(std::string_view name) {
  CatchUp();
  for (const Transition& transition : definition->transitions) {
    // One that must wait for the clip is passed over while it plays, and a later match may take
    // the trigger.
    if (transition.trigger != name || !Holds(transition) || (transition.afterClip && ClipEnd() > Clock())) continue;
    Take(transition, Clock());
    return;
  }
}

std::string_view AnimationMachine::State() {
  CatchUp();
  return state;
}

void AnimationMachine::CatchUp() {
  // The limit ends a definition that goes round in circles.
  for (std::size_t step = 0; step < definition->transitions.size(); ++step) {
    const auto next = std::ranges::find_if(definition->transitions, [this](const Transition& transition) {
      // Without the test against the current state, an any-state transition would keep restarting
      // its own clip.
      return transition.trigger.empty() && transition.to != state && DueAt(transition) <= Clock() && Holds(transition);
    });
    if (next == definition->transitions.end()) return;
    Take(*next, DueAt(*next));
  }
}

bool AnimationMachine::Holds(const Transition& transition) const {
  return (transition.from.empty() || transition.from == state) &&
         (transition.whenTrue.empty() || GetBool(transition.whenTrue)) &&
         (transition.whenFalse.empty() || !GetBool(transition.whenFalse)) && FindClip(transition.to) != nullptr;
}

double AnimationMachine::DueAt(const Transition& transition) const {
  // If the clip ended at 2 and a bool flipped at 5, the move is due at 5, not before its condition
  // held.
  return transition.afterClip ? std::max(ClipEnd(), changedAt) : changedAt;
}

void AnimationMachine::Take(const Transition& transition, double moment) {
  // The state is a view into the shared definition's strings, which is why that must outlive the
  // machine.
  state = transition.to;
  changedAt = moment;
  Begin(FindClip(state), transition.fade, moment);
}

}  // namespace ink

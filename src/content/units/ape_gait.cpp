/*
 * Polls the unit once a frame and turns its state and attack timer into the animator's flags and
 * trigger.
 */
#include "content/units/ape_gait.h"

namespace ink::content {

void ApeGait::OnFrame() {
  using State = EntityBase::State;
  if (!unit) unit = GetNode().Get<EntityBase>();
  if (!machine) machine = GetNode().Get<AnimationMachine>();
  if (!unit || !machine) return;
  const State state = unit->StateType();
  machine->SetBool("isRun", state == State::Move);
  machine->SetBool("isDie", state == State::Dead);
  if (state == State::Attack && unit->atkTime < lastTimer) machine->SetTrigger("isAtk");
  // Stored in every state, so a timer that fell outside Attack is not taken for a blow later.
  lastTimer = unit->atkTime;
}

}  // namespace ink::content

#pragma once

#include "platform/animation/animation_machine.h"

namespace ink::content {

/// The state machine of every vehicle, commander and boss: bools "isRun", "isDie" and "uiShow"; triggers "isAtk",
/// "isSkill", "isShow" and "isAppear".
const AnimationMachine::Definition& UnitAnimations();

}  // namespace ink::content

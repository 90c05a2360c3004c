#pragma once

namespace ink::content {

/// The rounds, bombs and blasts of the fixed defences, under "Effect/defence_…".
void RegisterDefenceEffects();

}  // namespace ink::content

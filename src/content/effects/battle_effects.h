#pragma once

namespace ink::content {

/// What either side leaves on the field: death splats and the coins that jump out of the ground.
void RegisterBattleEffects();

}  // namespace ink::content

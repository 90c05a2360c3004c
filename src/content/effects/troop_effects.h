#pragma once

namespace ink::content {

/// The projectiles, impacts and lines of light of the player's troops, under "Effect/troop_…".
void RegisterTroopEffects();

}  // namespace ink::content

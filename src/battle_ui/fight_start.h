#pragma once

namespace ink {

/// Starts the fight of the current level, as every screen that offers it does: reports the start, prepares the fight,
/// swaps the home screen for the HUD, readies the deck and sets up the fixed defences.
void StartLevelFight();

}  // namespace ink

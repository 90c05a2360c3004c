#pragma once

namespace ink {

// The ways into a fight. Each prepares its fight, swaps the home screen for the HUD, readies the deck and sets up the
// fixed defences, in the same order whichever screen offers it.

/// The fight of the current level; reports its start.
void StartLevelFight();
/// The boss fight of a bonus level, on the boss's battlefield, with no fixed defences.
void StartBonusFight(int bonusLevel);
/// A fight of the challenge event, on its battlefield.
void StartEventFight();

}  // namespace ink

#pragma once

namespace ink {

/// Moves each saved level, balance and deck card that the game could not play with to the nearest one that it can.
/// A sound save is not written to.
void RepairSave();

}  // namespace ink

#pragma once

namespace ink {

/// Reads every table that this build plays with, so that a missing or malformed one stops the game at its start,
/// with the file's name, and not later in the middle of a fight or a purchase.
void ReadEveryTable();

}  // namespace ink

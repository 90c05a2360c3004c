#pragma once

namespace ink::content {

/// Adds the world to the scene that is being built: the main camera, the meadow, the headquarters and its guard.
void BuildBattlefield();

}  // namespace ink::content

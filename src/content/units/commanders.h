#pragma once

namespace ink::content {

/// The four commanders under "Entity/Commander/", the robot they call down, the engineer and the commander's bomber,
/// with their effects.
void RegisterCommanders();

}  // namespace ink::content

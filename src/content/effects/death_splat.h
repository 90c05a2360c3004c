#pragma once

namespace ink::content {

/// The splat that a fallen unit leaves on the ground, "Other/DeathDirt", and the coin that jumps out of it,
/// "Other/gold_coin".
void RegisterDeathSplat();

}  // namespace ink::content

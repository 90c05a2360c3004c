#pragma once

namespace ink::content {

/// The player's fighting troops, "Entity/" + their card's model name, with what they fire.
void RegisterTroops();

}  // namespace ink::content

#pragma once

namespace ink::content {

/// The templates of the wave enemies, "Entity/Enemy/" and their model's name.
void RegisterEnemyInfantry();
void RegisterEnemyVehicles();
void RegisterEnemyBosses();

/// All of the above, with what they fire.
void RegisterEnemies();

}  // namespace ink::content

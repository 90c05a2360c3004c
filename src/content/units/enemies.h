#pragma once

namespace ink::content {

/// The templates of the wave enemies, "Entity/Enemy/" and their model's name.
void RegisterEnemyInfantry();
void RegisterEnemyVehicles();
void RegisterEnemyBosses();
/// The event's beetles, "Entity/Enemy/" and their model's name.
void RegisterEnemyBeetles();
/// The bosses of the bonus fights, "Entity/BonusEnemy/" and their model's name.
void RegisterBonusBosses();

/// All of the above, with what they fire.
void RegisterEnemies();

}  // namespace ink::content

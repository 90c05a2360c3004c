/*
 * Registers the effects that enemies use, then the templates of their five groups, in one call.
 */
#include "content/units/enemies.h"

#include "content/effects/enemy_effects.h"

namespace ink::content {

void RegisterEnemies() {
  RegisterEnemyEffects();
  RegisterEnemyInfantry();
  RegisterEnemyVehicles();
  RegisterEnemyBosses();
  RegisterEnemyBeetles();
  RegisterBonusBosses();
}

}  // namespace ink::content

/*
 * Sets the commander up from its card level's row and its common card, and tells the commander box
 * when it dies.
 */
#include "battle/units/commander_entity.h"

#include "battle/entity_manager.h"
#include "battle/field/commander_box.h"
#include "data/save/game_data.h"

namespace ink {

void CommanderEntity::InitEntity() {
  FriendlyEntity::InitEntity();
  troop =
      &Row(CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(id, GameData::GetCardLevel(id)));
  InitFromRow(*troop);
  findScope = kWideSearch;
  const CommonderVO& card = Row(CommonderModel::Instance().GetCommonderById(id));
  SetDamageFactors(card);
  unitType = static_cast<Enums::UnitType>(card.UnitType);
  // EntityBase::IsInAura measures the attack speed aura from the unit registered here.
  EntityManager::Instance().commander = this;
}

void CommanderEntity::Death() {
  ShowDeath();
  CommanderBox::Instance()->CommanderDead();
}

}  // namespace ink

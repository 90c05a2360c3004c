/*
 * Sets up a troop and keeps it in the soldiers' registry. A reinforcement first gets the common
 * card setup, then has its stats, damage factors and unit type replaced from its own row, scaled
 * for the current level.
 */
#include "battle/units/soldiers_entity.h"

#include "battle/entity_manager.h"
#include "data/cards/card_model.h"
#include "data/levels/support_models.h"
#include "data/save/game_data.h"

namespace ink {

void SoldiersEntity::InitEntity() {
  DrawnEntity::InitEntity();
  unitType = static_cast<Enums::UnitType>(Row(CardModel::Instance().GetCardById(id)).UnitType);
  if (isSupport) {
    const ReinforcementVO& row = Row(ReinforcementModel::Instance().GetReinforcementByIdLevel(id));
    const auto& correction =
        Row(ReinforcementCorrectionModel::Instance().GetReinforcementCorrectionById(GameData::CurrentLevel()));
    SetStats(row.CardHP * correction.ReinforcementHpCorrection,
             correction.ReinforcementAtkCorrection * static_cast<float>(row.CardAtk), row.CardAtkSpd, row.CardRange,
             row.MoveSpeed);
    SetDamageFactors(row);
    unitType = static_cast<Enums::UnitType>(row.UnitType);
    // Has to follow SetStats, which sets the new interval.
    atkTime = atkSpeed;
  }
  // Replaces any search range set earlier, for both kinds of troop; the value is already squared.
  findScope = kWideSearch;
  coinLinger = 0.1F;
  EntityManager::Instance().soldiersEntityList.emplace_back(this);
}

void SoldiersEntity::Deregister() { Leave(EntityManager::Instance().soldiersEntityList, this); }

}  // namespace ink

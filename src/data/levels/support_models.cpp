/*
 * Draws the squads on offer by weight, and finds the factors that strengthen them at a given
 * level.
 */
#include "data/levels/support_models.h"

#include "data/draws/weight_random.h"
#include "data/levels/level_models.h"

namespace ink {

ReinforcementModel::ReinforcementModel() : Table("Doc/Reinforcement") {}

std::vector<const ReinforcementVO*> ReinforcementModel::GetReinforcementVoByRandom() const {
  constexpr int kOffers = 3;
  return DrawRows(*this, kOffers, [](const ReinforcementVO& row) { return row.Weight; });
}

ReinforcementCorrectionModel::ReinforcementCorrectionModel() : Table(PlatformTablePath("ReinforcementCorrection")) {}

const ReinforcementCorrectionVO* ReinforcementCorrectionModel::GetReinforcementCorrectionById(int level) const {
  // Past MaxCorrectionLevel the factors are those of a random earlier level, not of the last row.
  return First(&ReinforcementCorrectionVO::Level, ClampLevel(level, Enums::GlobalNum::MaxCorrectionLevel));
}

SummonModel::SummonModel() : Table("Doc/Summon") {}

}  // namespace ink

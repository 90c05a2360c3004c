/*
 * Ties each commander model to its table and lists the commanders, as rows sorted by Order or as
 * bare ids.
 */
#include "data/cards/commander_models.h"

namespace ink {

CommonderModel::CommonderModel() : Table("Doc/Commander") {}

std::vector<const CommonderVO*> CommonderModel::GetCommonderList() const { return Sorted(All(), &CommonderVO::Order); }

std::vector<int> CommonderModel::GetCommonderId() const {
  std::vector<int> ids;
  // The ids keep the table's row order, so their positions need not match those in
  // GetCommonderList.
  for (const CommonderVO& commander : Rows()) ids.push_back(commander.CardId);
  return ids;
}

CommanderUpgradeModel::CommanderUpgradeModel() : Table("Doc/CommanderUpgrade") {}

CommanderSkillModel::CommanderSkillModel() : Table("Doc/CommanderSkill") {}

CommanderAvatarUpgradeModel::CommanderAvatarUpgradeModel() : Table("Doc/CommanderAvatarUpgrade") {}

}  // namespace ink

/*
 * Touches the data models one after another for the effect of the call alone; the returned
 * references are dropped. The Game constructor calls it after the content is registered and before
 * the first scene is loaded, so an exception from a table ends the start-up there. A model left
 * off this list escapes that early check, so a new table needs its line here.
 */
#include "app/table_check.h"

#include "core/localization/localization_control.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/cards/commander_models.h"
#include "data/draws/lucky_spin_model.h"
#include "data/draws/pool_models.h"
#include "data/global_model.h"
#include "data/iap_detail_model.h"
#include "data/levels/enemy_models.h"
#include "data/levels/level_models.h"
#include "data/levels/support_models.h"
#include "data/levels/tower_models.h"
#include "store/pass/battle_pass_models.h"

namespace ink {

void ReadEveryTable() {
  GloBalModel::Instance();
  // Game has already used this instance when a language was given on the command line; without one
  // the table still gets its turn here.
  LocalizationControl::Instance();
  CardModel::Instance();
  BaseCardUpgradeModel::Instance();
  TroopCardUpgradeModel::Instance();
  CommonderModel::Instance();
  CommanderUpgradeModel::Instance();
  CommanderSkillModel::Instance();
  CommanderAvatarUpgradeModel::Instance();
  // Of the tables with variants, the one that the switches choose now.
  LevelsModel::Instance().Current();
  // A switch that changes later can lead to a variant that was not asked for here.
  BonusMonsterModel::Instance().Current();
  LevelScenModel::Instance();
  BonusLevelModel::Instance();
  SceneSkillsModel::Instance();
  WaveModel::Instance();
  WaveEventModel::Instance();
  MonsterModel::Instance();
  LevelCorrectionModel::Instance();
  LevelCorrectionEventModel::Instance();
  ReinforcementModel::Instance();
  ReinforcementCorrectionModel::Instance();
  SummonModel::Instance();
  TowerModel::Instance();
  TowerUpgradeModel::Instance();
  BuyBoxModel::Instance();
  NormalBoxModel::Instance();
  PrimeBoxModel::Instance();
  PoolADModel::Instance();
  PoolBeginnerModel::Instance();
  PoolCommanderPackModel::Instance();
  PoolGemModel::Instance();
  PoolGem10Model::Instance();
  PoolGemCommanderModel::Instance();
  LuckySpinModel::Instance();
  IAPDetailModel::Instance();
  BattlePassDataModel::Instance();
  TaskDataModel::Instance();
}

}  // namespace ink

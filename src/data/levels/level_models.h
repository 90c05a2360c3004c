#pragma once

#include "core/singleton.h"
#include "data/enums.h"
#include "data/table.h"

namespace ink {

/// The level itself up to the table's last, which the global `maximum` names. Beyond it, play goes on with a random
/// earlier level, drawn anew at each call.
int ClampLevel(int level, Enums::GlobalNum maximum);

/// A level of the campaign.
struct LevelVO {
  int Level = 0;
  int Coin = 0;            ///< the base of every coin reward at this level
  int LevelSceneName = 0;  ///< a LevelSceneVO's id
  int RewardBoxDrop = 0;   ///< 0 no crate, 1 normal, 2 prime
  int BonusLevelID = 0;    ///< -1: none
  int SceneSkillID = 0;    ///< 0: none

  INK_COLUMNS(Level, Coin, LevelSceneName, RewardBoxDrop, BonusLevelID, SceneSkillID)
};

/// A battlefield.
struct LevelSceneVO {
  int id = 0;
  std::string SceneName;  ///< below "Environment/"

  INK_COLUMNS(id, SceneName)
};

/// A fight against one boss, offered beside a level.
struct BonusLevelVO {
  int BonusLevelID = 0;
  int BonusLevelMonster = 0;  ///< in the table of bonus bosses
  int BonusLevelCoin = 0;
  int BonusLevelGems = 0;

  INK_COLUMNS(BonusLevelID, BonusLevelMonster, BonusLevelCoin, BonusLevelGems)
};

/// A hazard that a level casts on both armies.
struct SceneSkillsVO {
  int ID = 0;
  int SkillClass = 0;  ///< an Enums::SceneSkillClass
  std::string SkillClassName;
  std::string SkillName;
  std::string SkillDes;
  std::vector<int> Param;  ///< seconds between casts, count, radius, per cent of hit points
  std::vector<std::string> ParamName;

  INK_COLUMNS(ID, SkillClass, SkillClassName, SkillName, SkillDes, Param, ParamName)
};

/// The campaign's levels, with or without hazards as the switch `specialLevel` says.
class LevelsModel : public Singleton<LevelsModel> {
 public:
  LevelsModel() { Current(); }
  const LevelVO* GetLevelsById(int level);
  const Table<LevelVO>& Current();

 private:
  TableVariants<LevelVO> variants;
};

/// The names of the battlefields; an empty name stands for none.
class LevelScenModel : public Singleton<LevelScenModel>, public Table<LevelSceneVO> {
 public:
  LevelScenModel();
  std::string GetLevelScenById(int level) const;
  std::string GetScenById(int id) const;
};

/// The bonus fights.
class BonusLevelModel : public Singleton<BonusLevelModel>, public Table<BonusLevelVO> {
 public:
  BonusLevelModel();
  const BonusLevelVO* GetBonusLevelById(int id) const {
    return id != -1 ? First(&BonusLevelVO::BonusLevelID, id) : nullptr;
  }
};

/// The hazards.
class SceneSkillsModel : public Singleton<SceneSkillsModel>, public Table<SceneSkillsVO> {
 public:
  SceneSkillsModel();
  const SceneSkillsVO* GetSceneSkillsByIdLevel(int id) const { return First(&SceneSkillsVO::ID, id); }
};

}  // namespace ink

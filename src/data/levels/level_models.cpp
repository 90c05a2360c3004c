/*
 * Finds a level's row and, through its scene id, the name of the battlefield. ClampLevel comes
 * before the level lookup, so levels past the end of the table still give a row.
 */
#include "data/levels/level_models.h"

#include "data/global_model.h"
#include "platform/base/random.h"
#include "sdk/ab_test.h"

namespace ink {

int ClampLevel(int level, Enums::GlobalNum maximum) {
  const int last = GloBalModel::Int(maximum);
  // The last level itself is kept: with a last of 50, level 50 stays 50, while 51 becomes a random
  // earlier one.
  return level > last ? Random::Shared().Int(1, last - 1) : level;
}

const LevelVO* LevelsModel::GetLevelsById(int level) {
  return Current().First(&LevelVO::Level, ClampLevel(level, Enums::GlobalNum::MaxLevel));
}

const Table<LevelVO>& LevelsModel::Current() {
  return variants.At(ABTest::FixedConfig().specialLevel == 1 ? "Doc/Levels_1" : "Doc/Levels");
}

LevelScenModel::LevelScenModel() : Table("Doc/LevelScene") {}

std::string LevelScenModel::GetLevelScenById(int level) const {
  // Looking a level up may draw a random one, which must not happen for nothing.
  if (Rows().empty()) return "";
  const LevelVO* row = LevelsModel::Instance().GetLevelsById(level);
  return row != nullptr ? GetScenById(row->LevelSceneName) : "";
}

std::string LevelScenModel::GetScenById(int id) const {
  const LevelSceneVO* scene = First(&LevelSceneVO::id, id);
  // An unknown id gives the empty name, not a failure.
  return scene != nullptr ? scene->SceneName : "";
}

BonusLevelModel::BonusLevelModel() : Table("Doc/BonusLevels") {}

SceneSkillsModel::SceneSkillsModel() : Table("Doc/SceneSkills") {}

}  // namespace ink

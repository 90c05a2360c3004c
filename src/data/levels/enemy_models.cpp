/*
 * Looks up the rows of waves, enemies and growth factors. The campaign's levels pass through
 * ClampLevel first, so play beyond the last one still finds rows.
 */
#include "data/levels/enemy_models.h"

#include "data/levels/level_models.h"
#include "sdk/ab_test.h"

namespace ink {

WaveModel::WaveModel() : Table(PlatformTablePath("Wave")) {}

std::vector<const WaveVO*> WaveModel::GetWaveListValueBysLevel(int level) const {
  level = ClampLevel(level, Enums::GlobalNum::MaxLevel);
  std::vector<const WaveVO*> waves;
  for (const WaveVO& wave : Rows()) {
    // The rows are sorted by level, so the first higher one ends the search; rows out of order
    // after it would be missed.
    if (wave.level > level) break;
    if (wave.level == level) waves.push_back(&wave);
  }
  return Sorted(std::move(waves), &WaveVO::Cd);
}

WaveEventModel::WaveEventModel() : Table("Doc/WaveEvent1") {}

MonsterModel::MonsterModel() : Table("Doc/Enemies") {}

const Table<MonsterVO>& BonusMonsterModel::Current() {
  // Any setting but 1 selects the plain table.
  return variants.At(PlatformTablePath(ABTest::Config().bonusLevelDiffculty == 1 ? "BonusMonster_1" : "BonusMonster"));
}

LevelCorrectionModel::LevelCorrectionModel() : Table(PlatformTablePath("LevelCorrection")) {}

const LevelCorrectionVO* LevelCorrectionModel::GetLevelCorrectionById(int level) const {
  return First(&LevelCorrectionVO::Level, ClampLevel(level, Enums::GlobalNum::MaxCorrectionLevel));
}

LevelCorrectionEventModel::LevelCorrectionEventModel() : Table("Doc/LevelCorrectionEvent1") {}

}  // namespace ink

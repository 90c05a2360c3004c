// Who attacks, when, and how strong.
#pragma once

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

/// A group of enemies that spawns together.
struct WaveVO {
  int level = 0;  ///< in the event's table, the number of the wave
  float Cd = 0;   ///< seconds into the fight
  int EnemyId = 0;
  int Num = 0;
  int Formation = 0;  ///< 1 file, 2 rank, 3 two ranks, 4 two files, 5 from the sky
  int BossEnemy = 0;  ///< 1: shows the boss banner

  INK_COLUMNS(level, Cd, EnemyId, Num, Formation, BossEnemy)
};

/// A kind of enemy, before the level's correction.
struct MonsterVO {
  int EnemyID = 0;
  std::string EnemyName;
  std::string ModelName;  ///< below "Entity/Enemy/" or "Entity/BonusEnemy/"
  float EnemytHp = 0;
  float EnemyAttack = 0;
  float AttackSpeed = 0;  ///< seconds between attacks
  float EnemyRange = 0;
  float EnemySpeed = 0;  ///< tens of units a second
  int SearchRange = 0;
  int HurtRange = 0;     ///< splash radius, if above 0
  int IsAttackBase = 0;  ///< 1: goes for the headquarters alone
  int UnitType = 0;      ///< an Enums::UnitType
  float DamageToArmor = 0;
  float DamageToInf = 0;

  INK_COLUMNS(EnemyID, EnemyName, ModelName, EnemytHp, EnemyAttack, AttackSpeed, EnemyRange, EnemySpeed, SearchRange,
              HurtRange, IsAttackBase, UnitType, DamageToArmor, DamageToInf)
};

/// The factors on every enemy of a level, or of a wave of the event.
struct LevelCorrectionVO {
  int Level = 0;
  float EnemyHpCorrection = 0;
  float EnemyAtkCorrection = 0;
  int EnemyDropCoin = 0;  ///< for each kill in the event

  INK_COLUMNS(Level, EnemyHpCorrection, EnemyAtkCorrection, EnemyDropCoin)
};

/// The waves of the campaign, sorted by level.
class WaveModel : public Singleton<WaveModel>, public Table<WaveVO> {
 public:
  WaveModel();
  /// In the order of spawning.
  std::vector<const WaveVO*> GetWaveListValueBysLevel(int level) const;
};

/// The waves of the event, which are the same at every level.
class WaveEventModel : public Singleton<WaveEventModel>, public Table<WaveVO> {
 public:
  WaveEventModel();
  std::vector<const WaveVO*> GetWaveEventListValueBysLevel(int /*level*/) const { return All(); }
};

/// The enemies that come in waves.
class MonsterModel : public Singleton<MonsterModel>, public Table<MonsterVO> {
 public:
  MonsterModel();
  const MonsterVO* GetMonsterById(int id) const { return First(&MonsterVO::EnemyID, id); }
};

/// The bonus bosses, in the strength that the switch `bonusLevelDiffculty` chooses.
class BonusMonsterModel : public Singleton<BonusMonsterModel> {
 public:
  BonusMonsterModel() { Current(); }
  const MonsterVO* GetBonusMonsterById(int id) { return Current().First(&MonsterVO::EnemyID, id); }
  const Table<MonsterVO>& Current();

 private:
  TableVariants<MonsterVO> variants;
};

/// How enemies grow through the campaign.
class LevelCorrectionModel : public Singleton<LevelCorrectionModel>, public Table<LevelCorrectionVO> {
 public:
  LevelCorrectionModel();
  const LevelCorrectionVO* GetLevelCorrectionById(int level) const;
};

/// How enemies grow through the event.
class LevelCorrectionEventModel : public Singleton<LevelCorrectionEventModel>, public Table<LevelCorrectionVO> {
 public:
  LevelCorrectionEventModel();
  const LevelCorrectionVO* GetLevelCorrectionEventById(int wave) const {
    return First(&LevelCorrectionVO::Level, wave);
  }
};

}  // namespace ink

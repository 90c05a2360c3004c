// Towers as buildings bought with coins. The battle's towers follow the tower card instead, so play reads neither
// table.
#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

/// A kind of tower.
struct TowerVO {
  int towerId = 0;
  std::string towerName;
  std::string description;
  std::string modelName;
  int range = 0;
  int damegeRange = 0;
  float speed = 0;
  float trajectory = 0;
  int summonId = 0;
  int upGradeId = 0;
  std::int64_t cost = 0;
  int unlockLevel = 0;

  INK_COLUMNS(towerId, towerName, description, modelName, range, damegeRange, speed, trajectory, summonId, upGradeId,
              cost, unlockLevel)
};

/// A tower at one level.
struct TowerUpgradeVO {
  int id = 0;
  int towerId = 0;
  int towerLevel = 0;
  std::string towerDes;
  std::int64_t attack = 0;
  std::int64_t cost = 0;
  std::vector<float> damegeParam;

  INK_COLUMNS(id, towerId, towerLevel, towerDes, attack, cost, damegeParam)
};

/// The kinds of tower.
class TowerModel : public Singleton<TowerModel>, public Table<TowerVO> {
 public:
  TowerModel() : Table("Doc/Tower") {}
  const TowerVO* GetTowerByID(int id) const { return First(&TowerVO::towerId, id); }
  const std::vector<TowerVO>& GetAllTowerVo() const { return Rows(); }
};

/// The levels of the towers.
class TowerUpgradeModel : public Singleton<TowerUpgradeModel>, public Table<TowerUpgradeVO> {
 public:
  TowerUpgradeModel() : Table("Doc/Tower_upgrade") {}
  /// The tower's first level.
  const TowerUpgradeVO* GetTowerLevekByID(int id) const {
    return First(&TowerUpgradeVO::towerId, id, &TowerUpgradeVO::towerLevel, 1);
  }
};

}  // namespace ink

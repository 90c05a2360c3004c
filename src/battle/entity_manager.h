#pragma once

#include <algorithm>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/object.h"

namespace ink {

class BonusEnemyEntity;
class CommanderEntity;
class EnemyEntity;
class MinesEntity;
class RepairEntity;
class SoldiersEntity;
class StoneEntity;
class StrongholdEntity;
class SummonEntity;

/// Mines, repairers and summons enrol twice, so an entry may outlast its unit; readers skip those.
template <class Unit>
using Units = std::vector<Ref<Unit>>;

/// Takes the unit's first entry off the list.
template <class Unit>
void Leave(Units<Unit>& units, const Unit* unit) {
  const auto entry = std::find(units.begin(), units.end(), unit);
  if (entry != units.end()) units.erase(entry);
}

/// The units of the fight by kind, each list in the order of arrival.
class EntityManager : public Singleton<EntityManager> {
 public:
  Units<EnemyEntity> enemyEntitieList;         ///< those that have been seen, and so can be attacked
  Units<EnemyEntity> enemyEntitiePrepareList;  ///< all that live
  Units<SoldiersEntity> soldiersEntityList;
  Units<SummonEntity> summonsEntityList;
  Units<StoneEntity> stoneEntityList;
  Units<RepairEntity> repairEntityList;
  Units<MinesEntity> minesEntityList;
  Ref<BonusEnemyEntity> enemyBoss;
  Ref<StrongholdEntity> strongHold;
  Ref<CommanderEntity> commander;

  /// Forgets all but the headquarters.
  void Clear() {
    enemyEntitieList.clear();
    enemyEntitiePrepareList.clear();
    soldiersEntityList.clear();
    summonsEntityList.clear();
    stoneEntityList.clear();
    repairEntityList.clear();
    minesEntityList.clear();
    enemyBoss = nullptr;
    commander = nullptr;
  }
};

}  // namespace ink

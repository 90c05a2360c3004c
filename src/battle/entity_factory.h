#pragma once

#include "battle/units/entity_base.h"
#include "core/pool_manager.h"
#include "data/cards/card_model.h"
#include "data/levels/enemy_models.h"
#include "data/levels/support_models.h"

namespace ink {

/// Turns a table's row into a live unit from the pool. T is the unit's component.
class EntityFactory : public Singleton<EntityFactory> {
 public:
  /// The bonus boss, for the caller to place.
  template <class T = EntityBase>
  Node& Create(const MonsterVO& boss, Node& parent) {
    Node& node = Take("Entity/BonusEnemy/" + boss.ModelName);
    Begin(node.Require<T>(), boss.EnemyID).SetParent(&parent);
    return node;
  }
  template <class T = EntityBase>
  Node& Create(const CardVO& card, Vec3 position, Node& parent) {
    return Begin(Take("Entity/" + card.ModelName, position, parent).template Require<T>(), card.CardId);
  }
  template <class T = EntityBase>
  Node& Create(const ReinforcementVO& card, Vec3 position, Node& parent) {
    T& unit = Take("Entity/" + card.ModelName, position, parent).template Require<T>();
    unit.isSupport = true;
    return Begin(unit, card.CardId);
  }
  /// An enemy, for the caller to place. The first of a group leads it.
  template <class T = EntityBase>
  Node& Create(Enums::EntityType /*kind*/, int id, Node& parent, int index) {
    T& unit = Take("Entity/Enemy/" + Row(MonsterModel::Instance().GetMonsterById(id)).ModelName).template Require<T>();
    Begin(unit, id);
    if (index == 0) unit.BeComeLeader();
    unit.GetNode().SetParent(&parent);
    return unit.GetNode();
  }

 private:
  static Node& Take(const std::string& path) { return PoolManager::Instance()->Get(Template::Load(path)); }
  static Node& Take(const std::string& path, Vec3 position, Node& parent) {
    Node& node = Take(path);
    node.SetPosition(position);
    node.SetParent(&parent);
    return node;
  }
  static Node& Begin(EntityBase& unit, int id) {
    unit.id = id;
    unit.InitEntity();
    return unit.GetNode();
  }
};

}  // namespace ink

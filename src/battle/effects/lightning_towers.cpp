/*
 * Strikes a few units at once and draws a pooled line of light to each. TowerEffect chooses the
 * side and gathers the victims, and Strike deals the damage and sets up the line. The tower's form
 * decides whether the lines fork from the start or run on from victim to victim.
 */
#include "battle/effects/lightning_towers.h"

#include "battle/audio_base.h"
#include "battle/effects/chain_lightning.h"
#include "battle/fight_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/stronghold_entity.h"
#include "core/pool_manager.h"

namespace ink {

namespace {

constexpr std::size_t kMostVictims = 3;

}  // namespace

template <class Unit>
Units<EntityBase> ArcTower::Gather(EntityBase* target, const Units<Unit>& side) const {
  Units<EntityBase> victims;
  // The target leads the chain whatever its distance. The cast turns away null and a target of
  // another kind, such as the commander among soldiers.
  if (form == Form::Ray && dynamic_cast<Unit*>(target) != nullptr && target->IsOnField()) victims.emplace_back(target);
  // Victims come in list order, not by nearness, and the reach is measured from the start even for
  // a ray that jumps onward.
  for (const Ref<Unit>& unit : side) {
    if (unit && SquaredDistance(unit->Position(), startTranform->Position()) < Square(reach))
      victims.emplace_back(unit);
    if (victims.size() >= kMostVictims) break;
  }
  return victims;
}

void ArcTower::TowerEffect(EntityBase* target, double atkValue, float /*range*/) {
  const EntityManager& units = EntityManager::Instance();
  Units<EntityBase> victims;
  if (strikes == Strikes::Troops) {
    victims = Gather(target, units.soldiersEntityList);
    // The commander fills a free place at any distance, and the headquarters is struck if there is
    // nobody else.
    if (victims.size() < kMostVictims && units.commander) victims.emplace_back(units.commander);
    if (victims.empty()) victims.emplace_back(units.strongHold);
  } else if (FightManager::Instance().isFightBouns && units.enemyBoss) {
    // Against the bonus boss even a lightning tower draws a single ray.
    return Strike(*units.enemyBoss, atkValue, *startTranform, Form::Ray);
  } else {
    victims = Gather(target, units.enemyEntitieList);
  }

  Node* from = startTranform.Get();
  for (const Ref<EntityBase>& victim : victims) {
    // The headquarters is added without a check, so an entry may be null.
    if (!victim) continue;
    Strike(*victim, atkValue, *from, form);
    if (form == Form::Ray) from = &victim->GetNode();
  }
}

void ArcTower::Strike(EntityBase& victim, double value, Node& from, Form look) const {
  victim.GetHit(value);
  Node& line = PoolManager::Instance()->Get(*arrows);
  PlaySound("Audio/Battle/Prej_tower_tesla", 0.4F);
  auto& light = line.Require<ChainLightning>();
  // This also clears the end node, so it has to come before the ends are set.
  light.InitLight();
  // Alpha falls by 3 a second. Lightning is still at 1.5 when it goes back after half a second, so
  // it stays opaque, while a ray fades out within a third of a second.
  light.al = look == Form::Lightning ? 3 : 1;
  light.StartPosition = from;
  light.EndPostion = victim.GetNode();
  line.Child(0).SetPosition(victim.Position());
  PoolManager::Instance()->BackToPool(line, look == Form::Lightning ? 0.5F : 1);
}

}  // namespace ink

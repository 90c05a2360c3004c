/*
 * Fits the game scene out for tests of the fight's rules. The constructor registers bare templates
 * under the paths that units and effects are loaded from, and gives the scene's anchors the
 * templates they need. The other helpers start a level, put troops and dummies on the field, and
 * let a fight run to its end.
 */
#include "battle/battle_test.h"

#include "battle/animation/simple_anims.h"
#include "battle/effects/chain_lightning.h"
#include "battle/effects/death_dirt.h"
#include "battle/entity_factory.h"
#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/field/soldiers_box.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/skill_tips.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/defences.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/mines_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/stone_entity.h"
#include "data/save/game_data.h"

namespace ink {
namespace {

// Registers a unit with an empty animation, a path agent and its own component, and nothing to
// draw. Dummy requires the path agent, so an enemy's template cannot do without it.
template <class Unit>
const Template& BareUnit(const std::string& path) {
  return Template::Register(path, [](Node& root) {
    root.Add<EmptyAnim>();
    root.Add<PathAgent>();
    root.Add<Unit>();
  });
}

void RegisterUnits() {
  for (const CardVO& card : CardModel::Instance().TroopCards().Rows())
    BareUnit<SoldiersEntity>("Entity/" + card.ModelName);
  BareUnit<MinesEntity>("Entity/mine");
  BareUnit<StoneEntity>("Entity/barricade");
  BareUnit<RepairEntity>("Entity/engineer");
  // Enemies that the game already draws fight as they are.
  for (const auto& row : MonsterModel::Instance().Rows()) {
    if (Template::Find("Entity/Enemy/" + row.ModelName) == nullptr)
      BareUnit<EnemyEntity>("Entity/Enemy/" + row.ModelName);
  }
  for (const auto& row : BonusMonsterModel::Instance().Current().Rows()) {
    if (Template::Find("Entity/BonusEnemy/" + row.ModelName) == nullptr)
      BareUnit<BonusEnemyEntity>("Entity/BonusEnemy/" + row.ModelName);
  }
  for (const auto& row : CommonderModel::Instance().Rows())
    BareUnit<CommanderEntity>("Entity/Commander/" + row.ModelName);
}

void RegisterEffects() {
  for (const char* path : {"Other/gold_coin", "Effect/gold", "Other/Spark"}) {
    Template::Register(path, [](Node& root) { root.Add<ParticleEffect>(); });
  }
  Template::Register("Other/Arc", [](Node& root) {
    root.Add<Line>();
    root.Add<ChainLightning>();
    root.AddChild("impact");
  });
  // Registered apart from the plain effects above, because the splat needs its atlas and its
  // sprite renderer set before it is used.
  Template::Register("Other/DeathDirt", [](Node& root) {
    DeathDirt& splat = root.Add<DeathDirt>();
    splat.atlas = {"Atlas/Splats"};
    splat.spirteRender = root.Add<WorldSprite>();
  });
}

/// The game scene's anchors, with the templates that the fight's rules are tested with.
void FitAnchors() {
  // Loads a template that RegisterEffects registers, so the effects must be registered before the
  // anchors are fitted.
  CommanderBox::Instance()->reVfx = &Template::Load("Other/Spark");
  AirShipBox::Instance()->AirShip = &BareUnit<AirShipEntity>("Entity/airship");
}

}  // namespace

BattleTest::BattleTest() {
  RegisterUnits();
  RegisterEffects();
  FitAnchors();
  driver.Frames(1);
}

// Works without an open screen too, and always answers true. The frame is run in either case.
bool BattleTest::SetScreenAside(Driver& driver) {
  if (const Ref<FightView> screen = FightView::Instance()) screen->Remove();
  driver.Frames(1);
  return true;
}

void BattleTest::StartLevel(int level) {
  GameData::SetCurrentLevel(level);
  fight.InitFightLevel(level);
  // Set only once InitFightLevel has prepared the level.
  fight.isFightStart = true;
}

// Puts a troop on the field as its card would. A card not yet owned is granted first; one that has
// a level keeps it, so repeated draws do not raise it. The card must have a row in the table,
// since the row is used unchecked.
EntityBase& BattleTest::Draw(int card, Vec3 position) {
  if (GameData::GetCardLevel(card) == 0) GameData::GrantCard(card);
  const CardVO& row = *CardModel::Instance().GetCardById(card);
  return EntityFactory::Instance().Create(row, position, SoldiersBox::Instance()->GetNode()).Require<EntityBase>();
}

// Makes a target that stands still: a real enemy from the factory, with its path agent and its own
// updates switched off. Both the maximum and the current hit points are set, so it starts unhurt
// and a heal stops at the given number.
EntityBase& BattleTest::Dummy(Vec3 position, double hitPoints) {
  Node& node = EntityFactory::Instance().Create(Enums::EntityType::EFire, 5001, enemies.GetNode(), 1);
  auto& enemy = node.Require<EnemyEntity>();
  node.SetPosition(position);
  node.Require<PathAgent>().SetEnabled(false);
  enemy.SetEnabled(false);
  enemy.maxHpValue = enemy.hpValue = hitPoints;
  enemy.isVision = true;
  // The dummy is entered in the enemy list by hand, where attacks look for their targets.
  units.enemyEntitieList.emplace_back(enemy);
  return enemy;
}

// Counts victories and defeats together, so either outcome ends the wait. After 180 seconds it
// returns without a word, so a test has to check the outcome itself.
void BattleTest::FightItOut() {
  const int before = view.victories + view.defeats;
  for (int second = 0; second < 180 && view.victories + view.defeats == before; ++second) driver.Wait(1);
}

}  // namespace ink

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
  for (const auto& row : MonsterModel::Instance().Rows()) BareUnit<EnemyEntity>("Entity/Enemy/" + row.ModelName);
  for (const auto& row : BonusMonsterModel::Instance().Current().Rows())
    BareUnit<BonusEnemyEntity>("Entity/BonusEnemy/" + row.ModelName);
  for (const auto& row : CommonderModel::Instance().Rows())
    BareUnit<CommanderEntity>("Entity/Commander/" + row.ModelName);
}

void RegisterEffects() {
  for (const char* path : {"Entity/Base/base_destroy_1", "Entity/Base/base_destroy_2", "Entity/Base/base_destroy_3",
                           "Other/gold_coin", "Effect/gold", "Other/Spark"}) {
    Template::Register(path, [](Node& root) { root.Add<ParticleEffect>(); });
  }
  Template::Register("Other/Arc", [](Node& root) {
    root.Add<Line>();
    root.Add<ChainLightning>();
    root.AddChild("impact");
  });
  Template::Register("Other/DeathDirt", [](Node& root) {
    DeathDirt& splat = root.Add<DeathDirt>();
    splat.atlas = {"Atlas/Splats"};
    splat.spirteRender = root.Add<WorldSprite>();
  });
}

void BuildAnchors() {
  Node::Create("troops").Add<SoldiersBox>();
  Node::Create("hazards").Add<SceneSkillManager>();
  Node::Create("skills").Add<SkillManager>().Inkvfx = Node::Create("ink");
  Node::Create("commander").Add<CommanderBox>().reVfx = &Template::Load("Other/Spark");
  Node::Create("towers").Add<TowerBox>();
  Node::Create("plane").Add<PlaneBox>();
  AirShipBox& airships = Node::Create("airships").Add<AirShipBox>();
  airships.AirShip = &BareUnit<AirShipEntity>("Entity/airship");
  for (int slot = 0; slot < 4; ++slot) airships.GetNode().AddChild("slot");

  auto& headquarters = Node::Create("headquarters").Add<StrongholdEntity>();
  Node& parts = Node::Create("parts");
  headquarters.FillImgRect = parts;
  headquarters.fillImg = parts.Add<Image>();
  headquarters.hpText = parts.Add<Text>();
  headquarters.reHpEffect = parts.Add<ParticleEffect>();
  headquarters.shield = parts.AddChild("shield");
}

}  // namespace

void BuildBareBattlefield() {
  RegisterUnits();
  RegisterEffects();
  BuildAnchors();
}

BattleTest::BattleTest() {
  BuildBareBattlefield();
  driver.Frames(1);
}

bool BattleTest::SetScreenAside(Driver& driver) {
  if (const Ref<FightView> screen = FightView::Instance()) screen->Remove();
  driver.Frames(1);
  return true;
}

void BattleTest::StartLevel(int level) {
  GameData::SetCurrentLevel(level);
  fight.InitFightLevel(level);
  fight.isFightStart = true;
}

EntityBase& BattleTest::Draw(int card, Vec3 position) {
  if (GameData::GetCardLevel(card) == 0) GameData::GrantCard(card);
  const CardVO& row = *CardModel::Instance().GetCardById(card);
  return EntityFactory::Instance().Create(row, position, SoldiersBox::Instance()->GetNode()).Require<EntityBase>();
}

EntityBase& BattleTest::Dummy(Vec3 position, double hitPoints) {
  Node& node = EntityFactory::Instance().Create(Enums::EntityType::EFire, 5001, enemies.GetNode(), 1);
  auto& enemy = node.Require<EnemyEntity>();
  node.SetPosition(position);
  node.Require<PathAgent>().SetEnabled(false);
  enemy.SetEnabled(false);
  enemy.maxHpValue = enemy.hpValue = hitPoints;
  enemy.isVision = true;
  units.enemyEntitieList.emplace_back(enemy);
  return enemy;
}

void BattleTest::FightItOut() {
  const int before = view.victories + view.defeats;
  for (int second = 0; second < 180 && view.victories + view.defeats == before; ++second) driver.Wait(1);
}

}  // namespace ink

#include "battle/battle_test.h"

#include "driver/practice_field.h"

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

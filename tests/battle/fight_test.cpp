#include "battle/battle_test.h"
#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/commander_entity.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"

namespace ink {
namespace {

using FightTest = BattleTest;

TEST_F(FightTest, TheFirstLevelIsLostByDoingNothingAndWonByALineOfRiflemen) {
  StartLevel(1);
  FightItOut();
  driver.Wait(5);
  EXPECT_EQ(view.defeats, 1);
  EXPECT_EQ(enemies.GetNode().ChildCount(), 0);
  EXPECT_EQ(units.strongHold->desType, 3);

  StartLevel(1);
  for (int i = -15; i <= 15; ++i) Draw(kRifleman, {2 * i, 3, 12});
  FightItOut();
  EXPECT_EQ(view.victories, 1);
  EXPECT_EQ(view.defeats, 1);
  EXPECT_GT(fight.CoinValue, 0);
}

TEST_F(FightTest, EachSurvivorRefundsOnceAndOnlyBarricadesDoSoInTheEvent) {
  const float perInk = GloBalModel::Value(Enums::GlobalNum::BonusPerInk) *
                       static_cast<float>(LevelsModel::Instance().GetLevelsById(1)->Coin);
  const auto refundedInk = [&](bool won) {
    for (const int card : {kRifleman, kMine, kBarricade, kEngineer}) Draw(card, {10, 0, -10});
    EntityBase& fallen = Draw(kEngineer, {10, 0, -10});
    driver.Frames(2);
    fallen.GetHit(1e6);
    fight.EndFight(won);
    driver.Wait(3);
    return fight.CoinValue / perInk;
  };
  fight.InitFightLevel(1);
  EXPECT_NEAR(refundedInk(true), 2 + 3 + 2 + 4, 0.01);
  fight.InitFightLevel(1);
  EXPECT_EQ(refundedInk(false), 0);
  fight.InitFightEvent(0);
  EXPECT_NEAR(refundedInk(true), 2, 0.01);
}

TEST_F(FightTest, AnEventWaveThatWasPendingDoesNotComeInTheNextFight) {
  fight.InitFightEvent(0);
  fight.isFightStart = true;
  driver.Frames(2);
  fight.EndFight(false);
  driver.Frames(1);
  StartLevel(1);
  driver.Wait(9);
  EXPECT_EQ(fight.waveCount, 1);
  EXPECT_EQ(view.inkAdded, 0);
}

TEST_F(FightTest, TheEventOffersOneReviveWithAShieldThatEnds) {
  fight.InitFightEvent(0);
  fight.isFightStart = true;
  StrongholdEntity& headquarters = *units.strongHold;
  headquarters.GetHit(1e6);
  view.reviveAnswer(true);
  headquarters.GetHit(1e6);
  EXPECT_EQ(view.defeats, 0);
  driver.Wait(3.1F);
  headquarters.GetHit(1e6);
  headquarters.GetHit(1e6);
  EXPECT_EQ(view.defeats, 1);
}

TEST_F(FightTest, TheBonusBossWinsItsFightUnlessThePlayerHasLeftIt) {
  for (const bool leaves : {true, false}) {
    fight.InitFightBonus(BonusLevelModel::Instance().Rows().front().BonusLevelID);
    fight.isFightStart = true;
    driver.Frames(2);
    units.enemyBoss->GetHit(1e9);
    if (leaves) fight.EndFight(false);
    driver.Wait(3);
    EXPECT_EQ(view.victories, leaves ? 0 : 1);
  }
}

TEST_F(FightTest, TheBonusBossGoesForATroopElseTheCommanderAndNeverForTheHeadquarters) {
  fight.InitFightBonus(BonusLevelModel::Instance().Rows().front().BonusLevelID);
  fight.isFightStart = true;
  driver.Frames(2);
  ASSERT_TRUE(units.enemyBoss);
  BonusEnemyEntity& boss = *units.enemyBoss;
  GameData::SetHeroBattleCard(-1);
  CommanderBox::Instance()->InitBox();
  boss.FindTarget();
  EXPECT_EQ(boss.target, nullptr);

  GameData::GrantCard(3001);
  GameData::SetHeroBattleCard(3001);
  CommanderBox::Instance()->InitBox();
  boss.FindTarget();
  EXPECT_EQ(boss.target, units.commander.Get());

  const EntityBase& troop = Draw(kRifleman, {10, 0, 10});
  boss.FindTarget();
  EXPECT_EQ(boss.target, &troop);
  EXPECT_EQ(troop.weighted, 5);
}

TEST_F(FightTest, TheCommanderComesBackOnTimeHoweverOftenItsCorpseIsHit) {
  GameData::GrantCard(3001);
  GameData::SetHeroBattleCard(3001);
  CommanderBox& box = *CommanderBox::Instance();
  box.InitBox();
  const Ref<CommanderEntity> first = units.commander;
  first->GetHit(1e6);
  driver.Wait(1);
  first->GetHit(1e6);
  driver.Wait(box.RespawnTime - 0.9F);
  ASSERT_TRUE(units.commander);
  EXPECT_NE(units.commander, first);

  GameData::SetHeroBattleCard(-1);
  box.InitBox();
  driver.Frames(1);
  EXPECT_EQ(box.GetNode().ChildCount(), 0);
}

TEST_F(FightTest, AnAirshipSeeksOutAnEnemyAndAPauseStopsIt) {
  GameData::GrantCard(2003);
  AirShipBox::Instance()->InitBox();
  const EntityBase& enemy = Dummy({0, 0, 60});
  fight.isPau = true;
  driver.Wait(8);
  EXPECT_EQ(enemy.hpValue, 1000);
  fight.isPau = false;
  driver.Wait(12);
  EXPECT_LT(enemy.hpValue, 1000);
}

TEST_F(FightTest, ADrawnTroopSettlesAtItsOwnHeightFromAboveOrBelow) {
  struct Case {
    float drawnAt;
    float flies;
  };
  for (const auto [drawnAt, flies] : {Case{6.25F, 0}, {3.25F, 8}, {12, 8}}) {
    EntityBase& troop = Draw(kRifleman, {0, drawnAt, 0});
    troop.HighStandard = flies;
    driver.Wait(1);
    // From above it stops within 0.1 of its height, as the fall allows.
    EXPECT_NEAR(troop.Position().y, flies, 0.1F) << "drawn at " << drawnAt;
  }
}

}  // namespace
}  // namespace ink

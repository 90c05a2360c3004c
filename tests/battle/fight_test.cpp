/*
 * Plays whole fights and single pieces of them: how a fight is won, lost or left, what survivors
 * refund, how the headquarters, commander and airship behave, and how waves and formations come
 * in. The tests start a level, event or bonus fight through the fight manager, let the driver run
 * time forward, then read the managers' fields and the counts kept by the noting view. That view
 * adds up over a whole test, so a later check includes what earlier fights in it did.
 */
#include <array>
#include <cmath>
#include <vector>

#include "battle/battle_test.h"
#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/enemy_entity.h"
#include "data/global_model.h"
#include "data/levels/enemy_models.h"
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

  // The same level again, now with 31 riflemen 2 apart, from x = -30 to 30. The single defeat seen
  // below is still the one from the first run.
  StartLevel(1);
  for (int i = -15; i <= 15; ++i) Draw(kRifleman, {2 * i, 3, 12});
  FightItOut();
  EXPECT_EQ(view.victories, 1);
  EXPECT_EQ(view.defeats, 1);
  EXPECT_GT(fight.CoinValue, 0);
}

TEST_F(FightTest, EachSurvivorRefundsOnceAndOnlyBarricadesDoSoInTheEvent) {
  // Coins paid per unit of ink at level 1; dividing by it turns the coins back into ink.
  const float perInk = GloBalModel::Value(Enums::GlobalNum::BonusPerInk) *
                       static_cast<float>(LevelsModel::Instance().GetLevelsById(1)->Coin);
  const auto refundedInk = [&](bool won) {
    for (const int card : {kRifleman, kMine, kBarricade, kEngineer}) Draw(card, {10, 0, -10});
    // This one dies before the end, so its ink must be missing from the total of 11.
    EntityBase& fallen = Draw(kEngineer, {10, 0, -10});
    driver.Frames(2);
    fallen.GetHit(1e6);
    // The lambda reads the whole coin total, not a difference, so it relies on each InitFight call
    // to start from zero.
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
  // The event is ended while its first wave is still due. Were that wave to survive, it would show
  // below as a count above 1 or as ink given.
  fight.EndFight(false);
  driver.Frames(1);
  StartLevel(1);
  driver.Wait(9);
  EXPECT_EQ(fight.waveCount, 1);
  EXPECT_EQ(view.inkAdded, 0);
}

TEST_F(FightTest, TheHeadquartersShowsItsDamageAHitLateAndTheDomeKeepsItWhole) {
  StrongholdEntity& headquarters = *units.strongHold;
  headquarters.InitStro();
  const double full = headquarters.maxHpValue;
  struct Case {
    double hit;      ///< a share of the full hit points
    int stageAfter;  ///< judged by the bar as drawn before the hit
  };
  // Bar as drawn before each hit: 1, 0.75, 0.65, 0.64 and 0.24 of the full points. So 0.75 is
  // still stage 1, 0.65 and 0.64 are stage 2, and 0.24 is stage 3. The hit of 0.4 leaves only 0.24
  // but shows stage 2 until the next hit.
  for (const auto [hit, stageAfter] : {Case{0.25, 1}, {0.1, 1}, {0.01, 2}, {0.4, 2}, {0.01, 3}}) {
    headquarters.GetHit(hit * full);
    EXPECT_EQ(headquarters.desType, stageAfter) << "after a hit of " << hit;
    driver.Wait(0.1F);  // a few physics steps redraw the bar
  }
  const double left = headquarters.hpValue;
  // About 0.23 of the points are left here, so a full hit would destroy the headquarters without
  // the dome.
  fight.isIronCurtain = true;
  headquarters.GetHit(full);
  EXPECT_EQ(headquarters.hpValue, left);
  fight.isIronCurtain = false;
  // Healing by twice the full amount stops at the maximum.
  headquarters.GetReHP(2 * full);
  EXPECT_EQ(headquarters.hpValue, full);
  headquarters.InitStro();
  EXPECT_EQ(headquarters.desType, 1);
}

TEST_F(FightTest, TheEventOffersOneReviveWithAShieldThatEnds) {
  fight.InitFightEvent(0);
  fight.isFightStart = true;
  StrongholdEntity& headquarters = *units.strongHold;
  headquarters.GetHit(1e6);
  // Accepting the revive raises the shield, so the next hit brings no defeat.
  view.reviveAnswer(true);
  headquarters.GetHit(1e6);
  EXPECT_EQ(view.defeats, 0);
  driver.Wait(3.1F);
  // The shield has run out and the revive is spent. Two deadly hits in a row must still give one
  // defeat.
  headquarters.GetHit(1e6);
  headquarters.GetHit(1e6);
  EXPECT_EQ(view.defeats, 1);
}

TEST_F(FightTest, TheBonusBossWinsItsFightUnlessThePlayerHasLeftIt) {
  // Leaving comes first because the view's victory count is never reset: it must still be 0 when
  // the second pass adds its one.
  for (const bool leaves : {true, false}) {
    fight.InitFightBonus(BonusLevelModel::Instance().Rows().front().BonusLevelID);
    fight.isFightStart = true;
    driver.Frames(2);
    units.enemyBoss->GetHit(1e9);
    // The boss is already dead here, but its victory comes with a delay, and leaving in between
    // must cancel it.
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
  // Card -1 means no commander. With no troop either, the boss is left without a target, although
  // the headquarters stands.
  GameData::SetHeroBattleCard(-1);
  CommanderBox::Instance()->InitBox();
  boss.FindTarget();
  EXPECT_EQ(boss.target, nullptr);

  GameData::GrantCard(3001);
  GameData::SetHeroBattleCard(3001);
  // InitBox must run again after the card changes, since it is what puts the commander on the
  // field.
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
  // Together with the second before it, this ends 0.1 after the respawn time. Had the hit on the
  // corpse restarted the wait, nobody would be back yet.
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
  // At 60 the enemy is beyond the airship's range of 21, so it can only be hurt once the airship
  // has flown closer.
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
  // One fall to the ground, one climb from 3.25 to 8 and one fall from 12 to 8.
  for (const auto [drawnAt, flies] : {Case{6.25F, 0}, {3.25F, 8}, {12, 8}}) {
    EntityBase& troop = Draw(kRifleman, {0, drawnAt, 0});
    troop.HighStandard = flies;
    driver.Wait(1);
    // From above it stops within 0.1 of its height, as the fall allows.
    EXPECT_NEAR(troop.Position().y, flies, 0.1F) << "drawn at " << drawnAt;
  }
}

TEST_F(FightTest, WavesComeOneAFrameOnceTheirTimeHasPassedWithOneBossBannerAndTheNukeHintOnTheThird) {
  constexpr int kEnemy = 5001;
  // Due together; the last one's formation does not exist, so it brings nobody but still counts.
  static const std::array rows{WaveVO{.Cd = 0.5F, .EnemyId = kEnemy, .Num = 5, .Formation = 3, .BossEnemy = 1},
                               WaveVO{.Cd = 0.5F, .EnemyId = kEnemy, .Num = 5, .Formation = 1, .BossEnemy = 1},
                               WaveVO{.Cd = 0.5F, .EnemyId = kEnemy, .Num = 2, .Formation = 9}};
  // The hint is expected only while this saved value is not above zero.
  ASSERT_LE(GameData::NuclearFirst(), 0);
  StartLevel(5);
  SceneSkillManager::Instance()->Init();
  // The list takes the addresses of the rows, which are static so that they outlive the fight.
  fight.waveList = {&rows[0], &rows[1], &rows[2]};
  fight.waveMaxCount = fight.waveShowCount = static_cast<int>(rows.size());
  driver.Wait(0.45F);
  EXPECT_EQ(fight.waveCount, 0);
  // Stops on the very frame the first wave comes, so the single frames after it can be counted;
  // the limit of 30 keeps a failure from hanging.
  for (int frame = 0; frame < 30 && fight.waveCount == 0; ++frame) driver.Frames(1);
  EXPECT_EQ(fight.waveCount, 1);
  EXPECT_EQ(enemies.GetNode().ChildCount(), 5);
  driver.Frames(1);
  EXPECT_EQ(fight.waveCount, 2);
  driver.Frames(1);
  EXPECT_EQ(fight.waveCount, 3);
  EXPECT_EQ(enemies.GetNode().ChildCount(), 10);
  EXPECT_EQ(view.bossBanners, 1);
  // The view notes the count at the moment of the hint: 2 were already in, so it came with the
  // third.
  EXPECT_EQ(view.nukeHintsAt, std::vector{2});
}

TEST_F(FightTest, EachFormationSpacesItsGroupTwoApartBehindItsLeader) {
  constexpr int kEnemy = 5001;
  struct Case {
    int type;
    std::array<Vec2, 5> offsets;  ///< x and z from the leader
  };
  const Vec2 twoFiles[] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {0, 4}};
  // Type 1 is a file, type 2 a rank. Type 3 fills x two deep, so unit 3 stands at (2, 2) and unit
  // 4 at (4, 0). Types 4 and 5 fill z two wide, so unit 4 stands at (0, 4).
  const Case cases[] = {
      {1, {Vec2{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}}},
      {2, {Vec2{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}},
      {3, {Vec2{0, 0}, {0, 2}, {2, 0}, {2, 2}, {4, 0}}},
      {4, std::to_array(twoFiles)},
      {5, std::to_array(twoFiles)},
  };
  const float ownScale = Dummy({0, 0, 90}).GetNode().LocalScale().x;
  Node& box = enemies.GetNode();
  for (const Case& each : cases) {
    // Earlier groups stay in the box, so each new one is found from the count before it, leader
    // first.
    const int before = box.ChildCount();
    enemies.EnemyBron(5, each.type, kEnemy, 1.5F);
    ASSERT_EQ(box.ChildCount(), before + 5) << "formation " << each.type;
    const Node& leader = box.Child(before);
    for (int i = 0; i < 5; ++i) {
      Node& unit = box.Child(before + i);
      const Vec3 apart = unit.Position() - leader.Position();
      EXPECT_NEAR(apart.x, each.offsets[i].x, 1e-3) << "formation " << each.type << ", unit " << i;
      EXPECT_NEAR(apart.z, each.offsets[i].y, 1e-3) << "formation " << each.type << ", unit " << i;
      EXPECT_EQ(unit.Require<EnemyEntity>().isLeader, i == 0);
      EXPECT_FLOAT_EQ(unit.LocalScale().x, 1.5F * ownScale);
    }
  }
  // From the sky: 60 up, over a point 25 from the middle of the field.
  const Vec3 drop = box.Child(box.ChildCount() - 5).Position();
  // Type 5 ran last, so the fifth node from the end is its leader.
  EXPECT_NEAR(drop.y, 60, 1e-3);
  EXPECT_NEAR(std::hypot(drop.x, drop.z), 25, 1e-3);
  const int before = box.ChildCount();
  // An unknown type brings nobody.
  enemies.EnemyBron(5, 6, kEnemy, 1);
  EXPECT_EQ(box.ChildCount(), before);
}

}  // namespace
}  // namespace ink

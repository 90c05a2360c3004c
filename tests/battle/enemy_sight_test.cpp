/*
 * Checks how an enemy that nobody has seen picks its target, when a dead leader's wave is counted
 * off, and what strength, coins and splat a unit gets in the event or in a level. Spawn makes the
 * enemy through EntityFactory, and the tests then call FindTarget, AttackAction and GetHit by
 * hand, so the order of those calls is the scenario. The fight's counters are shared state, which
 * the tests set themselves before they read them.
 */
#include "battle/battle_test.h"
#include "battle/effects/death_dirt.h"
#include "battle/entity_factory.h"
#include "battle/field/commander_box.h"
#include "battle/units/commander_entity.h"
#include "battle/units/enemy_entity.h"
#include "data/levels/enemy_models.h"
#include "data/save/game_data.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

class EnemySightTest : public BattleTest {
 protected:
  static constexpr int kRaider = 5002;  // a melee enemy with a reach of 5

  /// An enemy of a group, out of the camera's sight, with the fight held so that nothing else moves.
  EnemyEntity& Spawn(int id, Vec3 position, int index = 1) {
    // Index 0 makes the unit its group's leader, so the default of 1 gives a follower.
    Node& node = EntityFactory::Instance().Create<EnemyEntity>(Enums::EntityType::EFire, id, enemies.GetNode(), index);
    node.SetPosition(position);
    return node.Require<EnemyEntity>();
  }

  /// The colour of the splat that was placed last.
  static Color LastSplat() {
    const std::vector<Node*> splats = Driver::FindAll("DeathDirt");
    return splats.empty() ? Color() : splats.back()->Require<DeathDirt>().spirteRender->GetColor();
  }
};

TEST_F(EnemySightTest, AnUnseenEnemyMakesForTheHeadquartersUntilItFiresThenGoesForTroopsAndTheCommander) {
  GameData::GrantCard(3001);
  GameData::SetHeroBattleCard(3001);
  CommanderBox::Instance()->InitBox();
  const Ref<CommanderEntity> commander = units.commander;
  commander->GetNode().SetPosition({0, 0, -300});  // far beyond any search
  EnemyEntity& raider = Spawn(kRaider, {0, 0, 40});
  EntityBase& troop = Draw(kRifleman, {0, 0, 35});

  // The troop is only 5 away, within the raider's reach, yet neither picks the other while the
  // raider is unseen.
  raider.FindTarget();
  troop.FindTarget();
  EXPECT_TRUE(raider.target->IsHeadquarters());
  EXPECT_EQ(raider.atkScope, 5);
  EXPECT_EQ(troop.target, nullptr);

  // Firing reveals the raider, so this must come before both searches.
  raider.AttackAction();
  troop.FindTarget();
  EXPECT_EQ(troop.target, &raider);
  raider.FindTarget();
  EXPECT_EQ(raider.target, &troop);
  EXPECT_EQ(troop.weighted, EntityBase::kCrowding);

  // With the troop dead, the raider falls back on the commander, although it stands 340 away. That
  // choice adds no crowding weight.
  troop.GetHit(1e6);
  raider.FindTarget();
  EXPECT_EQ(raider.target, commander);
  EXPECT_EQ(commander->weighted, 0);

  commander->GetHit(1e6);
  raider.FindTarget();
  EXPECT_TRUE(raider.target->IsHeadquarters());
  EXPECT_EQ(raider.atkScope, 8);  // it has to walk up to the walls
}

TEST_F(EnemySightTest, ALeaderThatDiesUnseenStillCountsItsWaveOffOnceItIsGone) {
  fight.waveShowCount = 4;
  EnemyEntity& leader = Spawn(kRaider, {0, 0, 60}, 0);
  ASSERT_TRUE(leader.isLeader);
  leader.GetHit(1e6);
  // The wave is counted off between 1 and 2.5 seconds after the death, not by the hit itself.
  driver.Wait(1);
  EXPECT_EQ(fight.waveShowCount, 4);
  driver.Wait(1.5F);
  EXPECT_EQ(fight.waveShowCount, 3);
  EXPECT_FALSE(leader.isLeader);
}

TEST_F(EnemySightTest, AnEventEnemyIsAsStrongAsItsWaveAndOnlyItsSplatPaysWhatItDrops) {
  constexpr int kWave = 3;
  constexpr Color kDarkRed = Color::Hex(0x631d37);
  constexpr Color kGrey = Color::Hex(0x2c3032);
  constexpr Color kGreen = Color::Hex(0x1a6620);
  const MonsterVO& row = *MonsterModel::Instance().GetMonsterById(kRaider);
  const LevelCorrectionVO& wave = *LevelCorrectionEventModel::Instance().GetLevelCorrectionEventById(kWave);
  // A drop of zero would let the coin check pass without proving anything.
  ASSERT_GT(wave.EnemyDropCoin, 0);

  struct Case {
    bool event;
    bool troop;
    Color splat;
    float coins;
  };
  for (const Case& c : {Case{true, false, kGrey, static_cast<float>(wave.EnemyDropCoin)}, Case{true, true, kDarkRed, 0},
                        Case{false, false, kGreen, 0}}) {
    c.event ? fight.InitFightEvent(1) : fight.InitFightLevel(1);
    // The wave is set before the unit is made, because the expected strength comes from the
    // corrections of wave 3.
    fight.waveCount = kWave;
    fight.CoinValue = 0;
    EntityBase& unit = c.troop ? Draw(kRifleman, {0, 0, 30}) : Spawn(kRaider, {0, 0, 30});
    if (c.event && !c.troop) {
      const float strength = ZOManager::Instance().difficultyParam;
      EXPECT_FLOAT_EQ(unit.maxHpValue, row.EnemytHp * wave.EnemyHpCorrection * strength);
      EXPECT_FLOAT_EQ(unit.atkValueBase, row.EnemyAttack * wave.EnemyAtkCorrection * strength);
    }
    // The second hit lands on a corpse, and the coins must still equal one drop.
    unit.GetHit(1e6);
    unit.GetHit(1e6);
    EXPECT_EQ(fight.CoinValue, c.coins) << c.event << c.troop;
    EXPECT_EQ(LastSplat(), c.splat) << c.event << c.troop;
  }
}

}  // namespace
}  // namespace ink

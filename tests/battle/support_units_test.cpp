// The robot that the commander calls down and the engineer: the lists they stand in, whom they go for, and how near
// the engineer must come to mend the headquarters.
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/field/soldiers_box.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/summon_entity.h"
#include "core/pool_manager.h"
#include "data/levels/level_models.h"

namespace ink {
namespace {

constexpr int kRobot = 4001;

class SupportUnitsTest : public BattleTest {
 protected:
  /// Calls the robot down at a point, as the targeting pop-up does.
  static SummonEntity& CallDown(Vec3 point) {
    Node& robot = PoolManager::Instance()->Get(Template::Load("Entity/summon_manned_1"));
    robot.SetPosition(point);
    robot.SetParent(&SoldiersBox::Instance()->GetNode());
    auto& unit = robot.Require<SummonEntity>();
    unit.id = kRobot;
    unit.level = 1;
    unit.InitEntity();
    return unit;
  }
  long Entries(const SummonEntity& robot) const {
    return std::ranges::count_if(units.summonsEntityList,
                                 [&robot](const Ref<SummonEntity>& entry) { return entry.Get() == &robot; });
  }
  void HurtHeadquarters(double by) const {
    StrongholdEntity& headquarters = *units.strongHold;
    headquarters.hpValue = headquarters.maxHpValue - by;
  }
};

TEST_F(SupportUnitsTest, ARobotStandsTwiceInTheListUntilItsDeathAndItsReturnToThePool) {
  SummonEntity& robot = CallDown({10, 0, 10});
  driver.Frames(1);
  EXPECT_EQ(Entries(robot), 2);
  robot.GetHit(1e9);
  EXPECT_EQ(Entries(robot), 1);
  driver.Wait(3);
  EXPECT_EQ(Entries(robot), 0);
}

TEST_F(SupportUnitsTest, InTheBonusFightTheRobotAndTheEngineerGoForTheBoss) {
  fight.InitFightBonus(BonusLevelModel::Instance().Rows().front().BonusLevelID);
  fight.isFightStart = true;
  driver.Frames(2);
  ASSERT_TRUE(units.enemyBoss);
  HurtHeadquarters(30);
  Dummy({12, 0, 12});
  EntityBase* const helpers[] = {&CallDown({10, 0, 10}), &Draw(kEngineer, {10, 0, 10})};
  for (EntityBase* unit : helpers) {
    unit->FindTarget();
    EXPECT_EQ(unit->target, units.enemyBoss.Get()) << unit->GetNode().Name();
  }
}

TEST_F(SupportUnitsTest, AnEngineerMendsFromItsReachPlusFiveAndOnlyFromWithinItsSearch) {
  constexpr float kReach = 4 + 5;  // its row's range, and the headquarters' extra
  constexpr float kSearch = 40;    // its row's search range
  struct Case {
    float drawnAt;  // from the headquarters
    bool mends;
  };
  for (const auto [drawnAt, mends] : {Case{kSearch - 1, true}, {kSearch + 1, false}}) {
    SCOPED_TRACE(drawnAt);
    StrongholdEntity& headquarters = *units.strongHold;
    HurtHeadquarters(25);
    // Within its search both from where it mends and from where it is drawn.
    EntityBase& work = Dummy({10, 0, 45});
    EntityBase& engineer = Draw(kEngineer, {0, 0, drawnAt});
    float mendedFrom = 0;  // its distance from the headquarters at the first mend
    for (int frame = 0; frame < 600 && mendedFrom == 0; ++frame) {
      driver.Frames(1);
      if (headquarters.hpValue > headquarters.maxHpValue - 25) mendedFrom = glm::length(engineer.Position());
    }
    driver.Wait(10);
    if (mends) {
      EXPECT_GT(mendedFrom, kReach - 1);
      EXPECT_LT(mendedFrom, kReach);
      EXPECT_EQ(headquarters.hpValue, headquarters.maxHpValue);
      EXPECT_EQ(engineer.target, &work) << "whole again, it looks for other work";
    } else {
      EXPECT_EQ(headquarters.hpValue, headquarters.maxHpValue - 25);
    }
    engineer.GetNode().Destroy();
    work.GetNode().Destroy();
    units.enemyEntitieList.clear();
  }
}

}  // namespace
}  // namespace ink

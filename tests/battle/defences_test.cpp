// How the fixed defences and the aircraft pick their reach, on bare units.
#include "battle/units/defences.h"
#include "battle/animation/simple_anims.h"
#include "battle/battle_test.h"
#include "battle/field/defence_boxes.h"
#include "battle/units/air_pass.h"
#include "data/save/game_data.h"

namespace ink {
namespace {

using DefencesTest = BattleTest;

TEST_F(DefencesTest, ATowerReachesAllAheadButOnlyItsRangeBehindAndAnAirshipMeasuresEachAxis) {
  using enum Enums::EntityState;
  struct Case {
    Vec3 enemy;
    bool towerAims;              // from the origin, with a range of 10
    Enums::EntityState airship;  // from the origin, with its range of 21
  };
  const Case cases[] = {
      {{0, 0, -10}, true, Attack}, {{0, 0, 200}, true, Move},   {{0, 0, -10.5F}, false, Attack},
      {{22, 0, 1}, true, Move},    {{21, 0, 21}, true, Attack},
  };
  GameData::GrantCard(2003);
  AirShipBox::Instance()->InitBox();
  auto& airship = AirShipBox::Instance()->GetNode().Child(0).Child(0).Require<AirShipEntity>();
  auto& tower = Node::Create("tower").Add<TowerEntity>();
  tower.GetNode().Add<EmptyAnim>();
  driver.Frames(1);
  tower.atkScope = 10;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "an enemy at " << each.enemy.x << ", " << each.enemy.z);
    units.enemyEntitieList.clear();
    EntityBase& enemy = Dummy(each.enemy);
    // With one enemy the tower's random tries all fall on it.
    tower.target = nullptr;
    tower.FindTarget();
    EXPECT_EQ(tower.target == &enemy, each.towerAims);
    airship.GetNode().SetPosition({});
    airship.target = &enemy;
    airship.SetStateType(Idle);
    airship.Idle();
    EXPECT_EQ(airship.StateType(), each.airship);
  }
}

TEST_F(DefencesTest, APassRunsAHundredAndFiftyEachSideOfTheOriginOverItsAimPoint) {
  struct Case {
    Vec3 aim;
    Vec3 start;
  };
  // An aim point on the x axis gives no direction, and is moved a little along z.
  const Case cases[] = {{{0, 0, 40}, {0, 30, -150}}, {{30, 0, -40}, {90, 30, -120}}, {{10, 0, 0}, {-150, 30, -1.5F}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "aimed at " << each.aim.x << ", " << each.aim.z);
    const AirPass pass = AirPass::Over(each.aim);
    EXPECT_NEAR(glm::distance(pass.startPoint, each.start), 0, 0.01F);
    EXPECT_NEAR(glm::distance(pass.endPoint, Vec3{-each.start.x, 30, -each.start.z}), 0, 0.01F);
  }
}

}  // namespace
}  // namespace ink

/*
 * Sets up small fights, lets the driver pass time and checks what each attack did to hit points,
 * positions and nodes. Most targets are dummies, which neither walk nor shoot, so that what they
 * lose is owed to the attack under test. A dummy has 1000 hit points unless a test gives it
 * others. Positions are chosen just inside or outside a range, so a changed radius or comparison
 * shows up as a changed number.
 */
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/arrows_ctrl.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/skills/hazards.h"
#include "battle/units/bomber_entity.h"
#include "battle/units/enemy_entity.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

class AttacksTest : public BattleTest {
 protected:
  // Builds an arc tower on a bare node that is also the point its arc starts from, and sets by
  // hand the fields that the effect needs before TowerEffect is called.
  template <class Effect>
  static Effect& Arc() {
    auto& effect = Node::Create("arc").Add<Effect>();
    effect.arrows = &Template::Load("Other/Arc");
    effect.startTranform = effect.GetNode();
    return effect;
  }

  // The base class's constructor registers this template, and it has run by the time this member
  // is initialised.
  const Template& spark = Template::Load("Other/Spark");
};

TEST_F(AttacksTest, TroopsSpreadOverNearlyEqualTargetsAndGiveTheirWeightBackOnce) {
  const EntityBase& near = Dummy({0, 0, 30});
  const EntityBase& far = Dummy({2, 0, 30});
  EntityBase& first = Draw(kRifleman, {});
  EntityBase& second = Draw(kRifleman, {});
  first.FindTarget();
  second.FindTarget();
  // The first troop's choice adds weight to the near target, which is enough to send the second to
  // the far one, only a little farther off.
  EXPECT_EQ(first.target, &near);
  EXPECT_EQ(second.target, &far);
  first.GetHit(1e6);
  // The troop is already dead: a second return of its weight would take the near target below 0.
  first.GetHit(1e6);
  EXPECT_EQ(near.weighted, 0);
}

TEST_F(AttacksTest, AHitCostsAtLeastAPointAndAHealStopsAtTheTop) {
  struct Case {
    const char* what;
    void (*act)(EntityBase& unit);
    double left;  ///< of 1000
  };
  // The literal's type picks the overload: a double is a hit in points, a float with a flag is a
  // share of the hit points. A hit of 0 or -5 still costs 1, a share of 0 costs a tenth, and a
  // heal of 0 still gives 1: 1000 - 10 + 1 = 991.
  const Case cases[] = {
      {"a hit of 0", [](EntityBase& unit) { unit.GetHit(0.0); }, 999},
      {"a negative hit", [](EntityBase& unit) { unit.GetHit(-5.0); }, 999},
      {"a share of 0", [](EntityBase& unit) { unit.GetHit(0.F, false); }, 900},
      {"a share of a quarter", [](EntityBase& unit) { unit.GetHit(0.25F, true); }, 750},
      {"a hit while invincible",
       [](EntityBase& unit) {
         unit.isInvincible = true;
         unit.GetHit(50.0);
       },
       1000},
      {"a heal of 0 after a hit",
       [](EntityBase& unit) {
         unit.GetHit(10.0);
         unit.GetReHP(0);
       },
       991},
      {"a great heal after a hit",
       [](EntityBase& unit) {
         unit.GetHit(10.0);
         unit.GetReHP(1e9);
       },
       1000},
  };
  for (const Case& each : cases) {
    EntityBase& unit = Dummy({0, 0, 30});
    each.act(unit);
    EXPECT_NEAR(unit.hpValue, each.left, 1e-3) << each.what;
  }
}

TEST_F(AttacksTest, ASplashStrikesItsWholeSquareAlsoWhenItsVictimsDie) {
  // The outer two stand 2 across and 2.9 along from the aim point, about 3.5 away, so a circle of
  // radius 3 would miss them while the square takes them. Each has 1 hit point and leaves the
  // enemy list as it dies, in the middle of the strike.
  for (const float x : {-2.F, 0.F, 2.F}) Dummy({x, 0, 22.9F}, 1);
  const EntityBase& onTheEdge = Dummy({3, 0, 20}, 1);
  ArrowsCtrl& shot = ArrowsCtrl::Mount(spark.Make(), Node::Create("gun"));
  shot.targetPos = {0, 0, 20};
  shot.isRange = true;
  shot.rangeValue = 3;
  shot.value = 5;
  shot.Init();
  driver.Wait(1);
  ASSERT_EQ(units.enemyEntitieList.size(), 1U);
  // Exactly 3 away counts as outside.
  EXPECT_EQ(onTheEdge.hpValue, 1);
}

TEST_F(AttacksTest, VolleysDealTheirTotalsAndNothingOnceTheFightIsOver) {
  EntityBase& enemy = Dummy({0, 0, 20});
  auto& gun = Node::Create("gun").Add<OrdinaryTower>();
  auto& rockets = gun.GetNode().Add<RocketTower>();
  gun.arrows = rockets.arrows = &spark;
  rockets.atkPoint1 = rockets.atkPoint2 = gun.GetNode();
  gun.TowerEffect(&enemy, 100, 0);
  rockets.TowerEffect(&enemy, 10, 0);
  driver.Wait(2);
  // The loss of 120 is the gun's 100 and twice the rockets' 10.
  EXPECT_EQ(enemy.hpValue, 880);

  rockets.TowerEffect(units.strongHold.Get(), 10, 0);
  driver.Wait(0.2F);
  // Starting the level anew after 0.2 seconds ends the fight with rockets still on their way; they
  // must not hurt the new fight's headquarters.
  fight.InitFightLevel(1);
  driver.Wait(2);
  EXPECT_EQ(units.strongHold->hpValue, units.strongHold->maxHpValue);
}

TEST_F(AttacksTest, ArcsStrikeThreeAndAnEnemysFallsBackOnTheHeadquarters) {
  std::vector<EntityBase*> row;
  for (int i = 0; i < 4; ++i) row.push_back(&Dummy({2 * i, 0, 10}));
  Arc<LightningTower>().TowerEffect(row[3], 1, 0);
  Arc<RayTower>().TowerEffect(row[0], 10, 0);
  driver.Wait(1.5F);
  // The lightning costs the first three 1 each, though it was aimed at the fourth. The ray adds 20
  // to the first and 10 to the second, which makes 21, 11, 1 and 0.
  const double lost[] = {21, 11, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(1000 - row[i]->hpValue, lost[i]) << i;

  // With no target given, the enemy's arc takes its 7 from the headquarters.
  Arc<EnemyLightningTower>().TowerEffect(nullptr, 7, 0);
  EXPECT_EQ(units.strongHold->maxHpValue - units.strongHold->hpValue, 7);
}

TEST_F(AttacksTest, ASlamShowsWhereItLandsAndThrowsATroopUpThatLandsAgain) {
  EntityBase& troop = Draw(kRifleman, {5, 0, 5});
  auto& slam = Node::Create("ape").Add<KingKongTower>();
  slam.rangeValue = 1;
  slam.waittime = 0.1F;
  slam.atkEffect = slam.GetNode().AddChild("shock").Add<ParticleEffect>("Particles/blast");
  slam.TowerEffect(&troop, 1, 4);
  driver.Frames(1);
  // One frame is less than the wait of 0.1 seconds, so the shock must not show yet.
  EXPECT_FALSE(slam.atkEffect->IsPlaying());
  driver.Wait(0.35F);
  EXPECT_TRUE(slam.atkEffect->IsPlaying());
  EXPECT_EQ(slam.atkEffect->Position(), Vec3(5, 0, 5));
  EXPECT_GT(troop.Position().y, 5);
  driver.Wait(1);
  EXPECT_EQ(troop.Position().y, 0);
  // The troop started at x = 5, so it was thrown sideways as well as up.
  EXPECT_GT(troop.Position().x, 6);
  EXPECT_EQ(troop.StateType(), Enums::EntityState::Idle);
}

TEST_F(AttacksTest, ABomberDropsItsWholeSalvoOnItsSquareInOnePass) {
  const Vec3 aim{20, 0, 20};
  const struct {
    float x;  // from the aim point
    double lost;
  } cases[] = {{0, 150}, {3.9F, 150}, {4, 0}, {-10, 0}};
  // Held as Ref, so that the check below can tell a destroyed enemy from a living one.
  std::vector<Ref<EntityBase>> enemies;
  for (const auto& each : cases) enemies.emplace_back(&Dummy(aim + Vec3{each.x, 0, 0}));
  // 50 a bomb, no scatter, three bombs, each striking 4 either way.
  Make<BomberEntity>("Entity/bomber_1").Init(aim, {50, 0, 3, 4});
  driver.Wait(10);
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    // Three bombs of 50 make 150. At 3.9 from the aim point all three strike; at exactly 4 none
    // does.
    SCOPED_TRACE(cases[i].x);
    ASSERT_TRUE(enemies[i]);
    EXPECT_EQ(1000 - enemies[i]->hpValue, cases[i].lost);
  }
  EXPECT_EQ(Scene::Instance().Find("/bomber_1"), nullptr) << "one pass, then it is gone";
}

TEST_F(AttacksTest, AMineGoesOffOnceForAnEnemyWithinThreeUnits) {
  const Ref<EntityBase> mine = Draw(kMine, {0, 0, 20});
  // Exactly 3 away does not set the mine off, but the enemy at 2.9 does. The bystander then loses
  // 90, so the blast reaches farther than the trigger.
  const EntityBase& bystander = Dummy({3, 0, 20});
  driver.Wait(1);
  EXPECT_EQ(bystander.hpValue, 1000);
  Dummy({0, 0, 22.9F});
  driver.Wait(1.5F);
  EXPECT_EQ(bystander.hpValue, 910);
  // The Ref is empty once the mine's node is gone.
  EXPECT_FALSE(mine);
  fight.EndFight(true);
}

TEST_F(AttacksTest, TheDomeStopsShotsNearTheHeadquartersButNoHazard) {
  EntityBase& inside = Draw(kRifleman, {5, 0, 0});
  EntityBase& outside = Draw(kRifleman, {60, 0, 0});
  fight.isIronCurtain = true;
  inside.GetHit(10.0);
  outside.GetHit(10.0);
  // The rifleman under the dome keeps all 50 hit points, while the one 60 away loses 10. The blast
  // then halves the covered one to 25, dome or not.
  EXPECT_EQ(inside.hpValue, 50);
  EXPECT_EQ(outside.hpValue, 40);
  BlastBothArmies({}, 0.5F);
  EXPECT_EQ(inside.hpValue, 25);
}

TEST_F(AttacksTest, ARadiationZoneBurnsAShareOfEachUnitWithinItOnceASecondAndLabelsIt) {
  constexpr Vec3 kZone{15, 0, 30};
  constexpr float kRadius = 12;
  constexpr float kShare = 0.25F;
  struct Case {
    bool enemy;
    Vec3 offset;
    double hitPoints;  // an enemy's; a troop has its row's 50
    bool struck;
  };
  const Case cases[] = {
      {true, {10, 0, 0}, 1000, true},   // labelled 250
      {true, {0, 0, -10}, 999, true},   // 249.75, labelled 249
      {true, {13, 0, 0}, 1000, false},  // outside
      {false, {-10, 0, 0}, 0, true},    // 12.5, labelled 12
      {false, {0, 0, 13}, 0, false},    // outside
  };
  std::vector<EntityBase*> victims;
  for (const Case& each : cases) {
    EntityBase& unit = each.enemy ? Dummy(kZone + each.offset, each.hitPoints) : Draw(kRifleman, kZone + each.offset);
    unit.SetEnabled(false);  // troops would walk off and shoot
    victims.push_back(&unit);
  }
  Template::Load("Other/Radiation").MakeAt(kZone).Require<Radiation>().Init(kZone, 1, kRadius, kShare);
  driver.Wait(0.9F);
  for (const EntityBase* unit : victims) EXPECT_EQ(unit->hpValue, unit->maxHpValue) << "not yet a second";
  // At 1.1 seconds exactly one burn has come, so each unit struck has lost a single quarter.
  driver.Wait(0.2F);
  for (std::size_t i = 0; i < victims.size(); ++i) {
    const EntityBase& unit = *victims[i];
    EXPECT_DOUBLE_EQ(unit.hpValue, unit.maxHpValue * (cases[i].struck ? 1 - kShare : 1)) << i;
  }

  std::vector<std::string> labels;
  for (const Node* node : view.PopCanvas().Children()) {
    if (node->ChildCount() == 0 || node->Child(0).ChildCount() == 0) continue;
    // Labels are told from the canvas's other nodes by a text two levels down that starts with a
    // minus sign.
    if (const auto* text = node->Child(0).Child(0).Get<Text>(); text != nullptr && text->text.starts_with('-'))
      labels.push_back(text->text);
  }
  // Sorted as text, so the check does not depend on the order in which the units were struck.
  std::ranges::sort(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"-12", "-249", "-250"}));
}

TEST_F(AttacksTest, AnEngineerMendsTheHeadquartersWhileABarricadeCrumbles) {
  units.strongHold->GetHit(30.0);
  Draw(kEngineer, {20, 0, 0});
  const EntityBase& barricade = Draw(kBarricade, {0, 0, 30});
  // The barricade still stands at 19 seconds and is dead by 20.1, while the engineer has made good
  // the 30 points within the first 19.
  driver.Wait(19);
  EXPECT_EQ(units.strongHold->hpValue, units.strongHold->maxHpValue);
  EXPECT_FALSE(barricade.IsDead());
  driver.Wait(1.1F);
  EXPECT_TRUE(barricade.IsDead());
}

}  // namespace
}  // namespace ink

// The fixed defences, the mine and the barricade, on the real rules with their real templates.
#include <functional>

#include "battle/animation/simple_anims.h"
#include "battle/battle_test.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/entity_factory.h"
#include "battle/field/defence_boxes.h"
#include "battle/units/air_pass.h"
#include "battle/units/defences.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/mines_entity.h"
#include "battle/units/stone_entity.h"
#include "content/units/defences.h"
#include "data/save/game_data.h"
#include "platform/render/model_view.h"

namespace ink {
namespace {

class DefencesContentTest : public BattleTest {
 protected:
  // The templates must be registered before the airship's is loaded by path. The box keeps a
  // pointer to it, which has to be set before a test calls InitBox on that box.
  DefencesContentTest() {
    content::RegisterDefences();
    AirShipBox::Instance()->AirShip = &Template::Load("Entity/airship");
  }

  /// Whatever a round or a bomb is made of: something to see in flight.
  static bool Flies(const Template* projectile) {
    // A missing projectile counts as a failure, so the checks below need no null test of their
    // own.
    if (projectile == nullptr) return false;
    Node& copy = projectile->MakeInactive();
    const bool seen = copy.Get<ParticleEffect>() != nullptr;
    copy.DestroyNow();
    return seen;
  }
};

TEST_F(DefencesContentTest, EachTemplateCarriesWhatItsRuleNeeds) {
  // One row per template: where it is, the most triangles it may have, and the checks that apply
  // to it alone. What all of them share is checked in the loop.
  struct Case {
    const char* path;
    int triangles;
    std::function<void(Node&)> check;
  };
  // Follows the ModelView unchecked, so it may be called only once the node is known to have one;
  // the loop asserts that before it uses this or runs a row's check.
  const auto hasClip = [](Node& node, const char* clip) {
    return node.GetInChildren<ModelView>()->GetModel().FindClip(clip) != nullptr;
  };
  const Case cases[] = {
      {"Entity/tower", 800,
       [](Node& node) {
         const auto& tower = node.Require<TowerEntity>();
         EXPECT_NE(tower.atkAudio, nullptr);
         EXPECT_GT(tower.delaySpeed, 0);
         const auto& guns = node.Require<OrdinaryTower>();
         EXPECT_TRUE(Flies(guns.arrows));
         EXPECT_TRUE(guns.atkPoint && guns.atkEffect);
         EXPECT_NE(node.Get<TankAnim>(), nullptr);
       }},
      {"Entity/airship", 800,
       [](Node& node) {
         const auto& airship = node.Require<AirShipEntity>();
         EXPECT_TRUE(Flies(airship.arrows));
         EXPECT_NE(airship.desEffect, nullptr) << "a bomb bursts where it lands";
         EXPECT_TRUE(airship.atkPoint && airship.deadEffect);
         const auto& agent = node.Require<PathAgent>();
         EXPECT_EQ(agent.kind, PathAgent::Kind::Flyer);
         EXPECT_EQ(agent.team, static_cast<int>(Enums::EntitySide::team));
       }},
      {"Entity/plane", 250,
       [](Node& node) {
         // Both effects must start switched off, since the plane's pass is what turns them on and
         // off again.
         const auto& plane = node.Require<PlaneEntity>();
         EXPECT_TRUE(plane.exhaustEffect && !plane.exhaustEffect->IsActive());
         EXPECT_TRUE(plane.arrowEffect && !plane.arrowEffect->IsActive());
         const auto* strafing = node.GetInChildren<PlaneTower>();
         // Inside a lambda an ASSERT returns from the lambda only, so the loop still goes on to
         // destroy the node.
         ASSERT_NE(strafing, nullptr);
         EXPECT_TRUE(strafing->atkEffect && strafing->atkEffect_1);
         // It strikes within 10 of itself, so it has to lie on the ground below the plane.
         EXPECT_NEAR(strafing->GetNode().LocalPosition().y, -AirPass::kHeight, 1);
       }},
      {"Entity/mine", 250, [](Node& node) { EXPECT_TRUE(node.Require<MinesEntity>().deadEffect); }},
      {"Entity/barricade", 250,
       [&](Node& node) {
         // Called for its demand alone; the result is not used.
         node.Require<StoneEntity>();
         const auto& agent = node.Require<PathAgent>();
         EXPECT_EQ(agent.kind, PathAgent::Kind::Barrier);
         EXPECT_EQ(agent.team, static_cast<int>(Enums::EntitySide::team));
         EXPECT_TRUE(hasClip(node, "die")) << "it crumbles when it falls";
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    Node& node = Template::Load(each.path).MakeInactive();
    const auto* view = node.GetInChildren<ModelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_LE(view->GetModel().TriangleCount(), each.triangles);
    EXPECT_TRUE(hasClip(node, "idle"));
    EXPECT_NE(node.Get<AnimBase>(), nullptr);
    each.check(node);
    // Has to follow the row's check, which works on references into the node.
    node.DestroyNow();
  }
}

TEST_F(DefencesContentTest, TowersOfTheCardsLevelAndAnAirshipShootAndBombAnEnemyInReach) {
  GameData::SetCardLevel(2002, 3, false);  // two towers
  GameData::GrantCard(2003);
  // The boxes are filled after the cards are set, because the card's level decides how many towers
  // stand: at level 3 slots 0 and 1 hold one each, and slots 2 and 3 stay empty.
  TowerBox::Instance()->InitBox();
  AirShipBox::Instance()->InitBox();
  const Node& towers = TowerBox::Instance()->GetNode();
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(towers.Child(slot).ChildCount(), slot < 2 ? 1 : 0) << slot;

  const EntityBase& near = Dummy({0, 0, 25}, 1e6);
  driver.Wait(3);
  const double afterTowers = near.hpValue;
  EXPECT_LT(afterTowers, 1e6) << "the towers' rounds land";
  // With the towers cleared away, a further drop below afterTowers is put down to the airship.
  TowerBox::Instance()->ClearBox();
  driver.Wait(15);
  EXPECT_LT(near.hpValue, afterTowers) << "the airship's bombs land";
}

TEST_F(DefencesContentTest, ThePlaneStrafesAnEnemyOnItsPassAndPutsItsGunsAwayAfter) {
  GameData::GrantCard(2004);
  PlaneBox::Instance()->InitBox();
  const EntityBase& enemy = Dummy({5, 0, 30}, 1e6);
  const auto& plane = PlaneBox::Instance()->GetNode().Child(0).Require<PlaneEntity>();
  // Set by hand because this test does not go through StartLevel.
  fight.isFightStart = true;
  // Looks one second after the plane's interval has run out: with an atkSpeed of 10 that is second
  // 11, when the guns must be out. Six seconds later, at 17, they must be away again.
  driver.Wait(plane.atkSpeed + 1);
  EXPECT_TRUE(plane.exhaustEffect->IsActive() && plane.arrowEffect->IsActive());
  driver.Wait(6);
  EXPECT_LT(enemy.hpValue, 1e6);
  EXPECT_FALSE(plane.exhaustEffect->IsActive() || plane.arrowEffect->IsActive());
}

// Lets the raider walk first, measures which way it goes, and only then puts the barricade in its
// path, so the test does not depend on the route chosen for it.
TEST_F(DefencesContentTest, ABarricadeHoldsAWalkingEnemyUpUntilItCrumbles) {
  constexpr int kRaider = 5002;
  constexpr float kAhead = 8;  // world units, in the raider's way
  StartLevel(1);
  Node& node = EntityFactory::Instance().Create<EnemyEntity>(Enums::EntityType::EFire, kRaider, enemies.GetNode(), 1);
  node.SetPosition({0, 0, 70});
  const auto& raider = node.Require<EnemyEntity>();
  driver.Wait(2);
  const Vec3 from = raider.Position();
  driver.Wait(0.5F);
  // Needs the raider to have moved in that half second, as a zero vector has no direction. If it
  // went from z 62 to z 60 the heading is (0, 0, -1), and the barricade lands at z 52.
  const Vec3 heading = glm::normalize(raider.Position() - from);
  EntityBase& barricade = Draw(kBarricade, raider.Position() + heading * kAhead);
  driver.Wait(5);
  // It was put 8 ahead, so being within 5 shows that the raider came closer and then stayed.
  EXPECT_LT(glm::distance(raider.Position(), barricade.Position()), 5) << "held up at the sandbags";
  const Vec3 heldAt = raider.Position();
  // Leaves a sliver of life instead of zero, so that the raider's next blow is what brings the
  // barricade down.
  barricade.hpValue = 0.01;
  driver.Wait(3);
  EXPECT_GT(glm::distance(raider.Position(), heldAt), 10) << "on its way again";
}

}  // namespace
}  // namespace ink

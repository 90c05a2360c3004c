// The commanders, the robot they call down and the engineer: each template carries what its rules and its row need,
// each commander lands its attack on an enemy in range, and its bar shows only while it is hurt.
#include "battle/animation/hero_anims.h"
#include "battle/animation/simple_anims.h"
#include "battle/battle_test.h"
#include "battle/effects/chain_lightning.h"
#include "battle/effects/lightning_towers.h"
#include "battle/field/commander_box.h"
#include "battle/units/bomber_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/summon_entity.h"
#include "content/units/commanders.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/levels/support_models.h"
#include "data/save/game_data.h"
#include "platform/animation/animation_machine.h"
#include "platform/render/model/model.h"
#include "platform/render/model_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

// Keys the robot's row in SummonModel, whose level 1 says whether its blow splashes.
constexpr int kSummon = 4001;
// A card id, not a template path: the path is built from the card's ModelName, so the test follows
// the card table if the model there changes.
constexpr int kEngineer = 1020;

// Registration runs in the constructor, ahead of each test body, because the tests look templates
// up by path. The helpers judge a template by what an inactive copy carries and destroy that copy
// before they return, so a check leaves nothing behind for the next one.
class CommandersContentTest : public BattleTest {
 protected:
  CommandersContentTest() { content::RegisterCommanders(); }

  /// Whatever flies leaves a trail, which is also what lets a fight's start clear the spent ones.
  static bool Trails(const Template* projectile) {
    // Null answers false here, so a unit that may go without a projectile has to be tested for
    // null first, as the commanders' test does. The robot and the bomber pass theirs straight in,
    // which makes the projectile compulsory for them.
    if (projectile == nullptr) return false;
    Node& copy = projectile->MakeInactive();
    const bool trails = copy.Get<ParticleEffect>() != nullptr;
    copy.DestroyNow();
    return trails;
  }
  // Needs bolt.arrows to be set, since it is followed unchecked. The line has to have a child that
  // holds the particles as well as the ChainLightning itself.
  static bool Arcs(const LightningTower& bolt) {
    Node& line = bolt.arrows->MakeInactive();
    // The child count comes before Child(0) in the chain, so a line without children ends as false
    // and its first child is not asked for.
    const bool draws = line.Get<ChainLightning>() != nullptr && line.ChildCount() > 0 &&
                       line.Child(0).Get<ParticleEffect>() != nullptr;
    line.DestroyNow();
    // The start point belongs to the tower and not to the copied line, so it can still be read
    // once the copy is gone.
    return draws && bolt.startTranform;
  }
  // Uses EXPECT, so one run names every missing clip of a model instead of stopping at the first.
  static void ExpectClips(const Model& model, std::initializer_list<const char*> clips) {
    for (const char* clip : clips) EXPECT_NE(model.FindClip(clip), nullptr) << clip;
  }
};

// Walks the commander table and joins three things for each row: the template by ModelName, the
// upgrade row by CardId, and the parts on an inactive copy. A failed ASSERT ends the whole test,
// so later rows then go unchecked; a failed EXPECT lets them run.
TEST_F(CommandersContentTest, EachCommanderCarriesWhatItsRowNeeds) {
  constexpr int kBudget = 800;  // triangles
  for (const CommonderVO& row : CommonderModel::Instance().Rows()) {
    SCOPED_TRACE(row.ModelName);
    const Template* recipe = Template::Find("Entity/Commander/" + row.ModelName);
    ASSERT_NE(recipe, nullptr);
    Node& node = recipe->MakeInactive();
    const auto& unit = node.Require<CommanderEntity>();
    const Model& model = node.Require<ModelView>().GetModel();
    EXPECT_LE(model.TriangleCount(), kBudget);
    ExpectClips(model, {"idle", "run", "attack", "skill", "die", "show", "appear"});
    EXPECT_NE(node.Get<AnimationMachine>(), nullptr);
    const auto* looks = node.Get<CommderAnim>();
    ASSERT_NE(looks, nullptr);
    EXPECT_TRUE(looks->isHp && looks->atkSound != nullptr);
    EXPECT_NE(node.Get<PathAgent>(), nullptr);
    EXPECT_TRUE(unit.skillEffect && !unit.skillEffect->IsActive()) << "the aura waits for a skill";

    // Only the level 1 row is consulted, and a HurtRange of 0 or less counts as no splash.
    const auto& level = Row(CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(row.CardId, 1));
    if (level.HurtRange > 0) {
      EXPECT_NE(unit.arrows, nullptr) << "a splash needs a projectile";
    }
    // The kinds of attack are tried in order: a projectile, then lightning, then a direct hit. A
    // commander that has a projectile is judged by that alone, even if a LightningTower sits on
    // the same node.
    if (unit.arrows != nullptr) {
      EXPECT_TRUE(Trails(unit.arrows));
      EXPECT_NE(unit.desEffect, nullptr);
    } else if (const auto* bolt = node.Get<LightningTower>()) {
      // Having the tower on the node is not enough: the entity's own link must point to that very
      // component.
      EXPECT_EQ(unit.towerEffect.Get(), bolt);
      EXPECT_TRUE(Arcs(*bolt));
    } else {
      EXPECT_TRUE(unit.atkEffect) << "a direct hit shows at least its flash";
    }
    // Comes last because unit, model, looks and bolt all refer into this node.
    node.DestroyNow();
  }
}

TEST_F(CommandersContentTest, TheRobotTheEngineerAndTheBomberCarryWhatTheirRulesNeed) {
  Node& robot = Template::Load("Entity/summon_manned_1").MakeInactive();
  const auto& summon = robot.Require<SummonEntity>();
  ASSERT_NE(robot.Get<HeroAnim>(), nullptr) << "it lands with its entrance";
  ExpectClips(robot.Require<ModelView>().GetModel(), {"idle", "run", "die", "appear", "skill"});
  const SummonVO& level = Row(SummonModel::Instance().GetSummonByIdLevel(kSummon, 1));
  // A robot whose row has no splash passes this line without a projectile, but the next line still
  // demands both, as Trails is false for null.
  EXPECT_TRUE(level.HurtRange <= 0 || summon.arrows != nullptr);
  EXPECT_TRUE(Trails(summon.arrows) && Trails(summon.skillArrows));
  EXPECT_TRUE(summon.SkillPoint && summon.atkPoint && summon.atkAudio != nullptr);
  robot.DestroyNow();

  const CardVO& card = *CardModel::Instance().GetCardById(kEngineer);
  Node& engineer = Template::Load("Entity/" + card.ModelName).MakeInactive();
  EXPECT_EQ(engineer.Require<RepairEntity>().unitType, Enums::UnitType::Footman) << "the skills count it as infantry";
  EXPECT_NE(engineer.Get<GpuAnim>(), nullptr);
  EXPECT_LE(engineer.Require<ModelView>().GetModel().TriangleCount(), 165);
  engineer.DestroyNow();

  Node& plane = Template::Load("Entity/bomber_1").MakeInactive();
  const auto& bomber = plane.Require<BomberEntity>();
  EXPECT_TRUE(Trails(bomber.arrows) && bomber.desEffect != nullptr && bomber.atkPoint);
  plane.DestroyNow();

  // The bar's fill is its second child and its number its third.
  Node& bar = Template::Load("Other/HeroHpBar").MakeInactive();
  // An ASSERT, since the lines below reach for children 1 and 2.
  ASSERT_EQ(bar.ChildCount(), 3);
  EXPECT_NE(bar.Child(1).Get<Image>(), nullptr);
  EXPECT_NE(bar.Child(2).Get<Text>(), nullptr);
  bar.DestroyNow();
}

// Sets hit points and position by hand and gives the bar one frame to follow. The third case keeps
// the loss of the second and only moves the commander away, so it also proves that a bar already
// shown goes again.
TEST_F(CommandersContentTest, TheCommandersBarShowsItsHitPointsOnlyWhileItIsHurtAndNear) {
  GameData::GrantCard(3001);
  GameData::SetHeroBattleCard(3001);
  CommanderBox::Instance()->InitBox();
  driver.Frames(2);
  CommanderEntity& commander = *units.commander;
  // Each case subtracts its loss from this full value, so losses do not add up from case to case.
  const double full = commander.maxHpValue;
  const struct {
    // The fraction in 100.7 tells the number from the fill: of 1000 hit points 899.3 are left, the
    // text reads 899, cut and not rounded up, and the fill is 0.8993.
    double lost;
    float z;
    bool shown;
  } cases[] = {{0, 15, false}, {100.7, 15, true}, {100.7, -250, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.lost << " lost at z " << each.z);
    commander.hpValue = full - each.lost;
    commander.GetNode().SetPosition({0, 0, each.z});
    driver.Frames(1);
    const std::vector<Node*> bars = Driver::FindAll("HeroHpBar");
    // Must stop the test on a wrong count, because bars.front() on an empty list is undefined.
    ASSERT_EQ(bars.size(), each.shown ? 1U : 0U);
    if (!each.shown) continue;
    EXPECT_EQ(bars.front()->Child(2).Require<Text>().text,
              std::to_string(static_cast<std::int64_t>(commander.hpValue)));
    EXPECT_FLOAT_EQ(bars.front()->Child(1).Require<Image>().fillAmount, static_cast<float>(commander.hpValue / full));
  }
}

TEST_F(CommandersContentTest, EachCommanderLandsItsAttackOnAnEnemyInRange) {
  StartLevel(1);
  CommanderBox::Instance()->reVfx = &Template::Load("Other/Spark");
  for (const CommonderVO& row : CommonderModel::Instance().Rows()) {
    SCOPED_TRACE(row.ModelName);
    GameData::GrantCard(row.CardId);
    GameData::SetHeroBattleCard(row.CardId);
    CommanderBox::Instance()->InitBox();
    const Ref<CommanderEntity> commander = units.commander;
    ASSERT_TRUE(commander);
    const Vec3 post = commander->Position();
    // Placed at 0.6 of the commander's own reach, so the distance suits each row: a reach of 20
    // puts the enemy 12 ahead. A million hit points keep it standing while any loss still shows.
    EntityBase& enemy = Dummy(post + Vec3(0, 0, commander->atkScope * 0.6F), 1e6);
    driver.Wait(5);
    EXPECT_LT(enemy.hpValue, 1e6);
    // Removes the target and empties the list, so that the next commander has only its own enemy
    // to aim at.
    enemy.GetNode().Destroy();
    units.enemyEntitieList.clear();
  }
}

}  // namespace
}  // namespace ink

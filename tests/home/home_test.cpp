/*
 * Plays the main moves of the home screen: starting and leaving a fight, sliding the level strip
 * and sending rewards to the top bar. Each test triggers a move by a tap or a direct call, waits
 * for as long as its animation takes, then looks at the nodes, the singletons and the saved data.
 * The time scale is global, so the test that freezes the game puts it back to 1.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_map.h"
#include "content/maps/map_plan.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "home/collect_effect.h"
#include "home/home_ui.h"
#include "home/level_box_anim.h"
#include "home/test_collect_effect.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

class HomeTest : public BattleUiTest {
 protected:
  HomeUI& home = *canvas.homeUI;
  FightUI& hud = *canvas.fightUI;
};

TEST_F(HomeTest, AFightStartsWithATapAndTheBackButtonLeavesItWithNothingWon) {
  const int coins = GameData::Coin();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  // The fight counts as started only when the flag walk is over, hence its length and a small
  // margin.
  driver.Wait(MainMap::kFlagWalk + 0.2F);
  EXPECT_FALSE(home.IsActive());
  EXPECT_TRUE(hud.IsActive());
  EXPECT_TRUE(FightManager::Instance().isFightStart);
  // At the start both halves show the full number of waves, as in "3/3".
  EXPECT_EQ(hud.levelText->text,
            fmt::format("{}/{}", FightManager::Instance().waveMaxCount, FightManager::Instance().waveMaxCount));
  ASSERT_NE(canvas.curCard, nullptr);

  const float full = canvas.RestInk;
  driver.Drag(DriverPoint(content::FieldPoint({-10, -20})), DriverPoint(content::FieldPoint({10, -20})));
  EXPECT_GE(EntityManager::Instance().soldiersEntityList.size(), 5U);
  EXPECT_LT(canvas.RestInk, full);

  driver.Tap("backBtn");
  driver.Wait(0.2F);
  EXPECT_TRUE(home.IsActive());
  EXPECT_FALSE(hud.IsActive());
  EXPECT_FALSE(FightManager::Instance().isFightStart);
  EXPECT_TRUE(EntityManager::Instance().soldiersEntityList.empty());
  EXPECT_EQ(GameData::CurrentLevel(), 1);
  EXPECT_EQ(GameData::Coin(), coins);
  // Leaving must also put the time scale back, or the home screen would run at the fight's speed.
  EXPECT_FLOAT_EQ(Time::Scale(), 1);

  // Nothing is drawn from the home screen.
  driver.Drag(DriverPoint(content::FieldPoint({-10, -20})), DriverPoint(content::FieldPoint({10, -20})));
  EXPECT_TRUE(EntityManager::Instance().soldiersEntityList.empty());
}

TEST_F(HomeTest, TheLevelStripShowsThreeLevelsPastAndThoseToCome) {
  LevelBoxAnim& strip = *canvas.levelBoxAnim;
  // The circles in view, by their labels; a dot before the first level has none.
  const auto shown = [&strip] {
    std::vector<std::string> labels;
    for (Node* circle : strip.GetNode().Children()) {
      // Circles that are inactive or shrunk to nothing do not count as in view.
      if (circle->IsActive() && circle->LocalScale().x > 0) labels.push_back(circle->Child(0).Require<Text>().text);
    }
    return labels;
  };
  GameData::SetCurrentLevel(1);
  strip.UpdateLevel();
  EXPECT_EQ(shown(), (std::vector<std::string>{"", "", "1", "2", "3"}));
  GameData::SetCurrentLevel(7);
  strip.UpdateLevel();
  // Five circles show, two on either side of the current level: 5 to 9 for level 7. For level 1
  // the two before it have empty labels.
  EXPECT_EQ(shown(), (std::vector<std::string>{"5", "6", "7", "8", "9"}));
  EXPECT_EQ(strip.GetNode().Child(LevelBoxAnim::kCurrent).GetRect().Size(), Vec2(60));

  // A won level slides the strip on by one: the next level is now in the middle.
  GameData::SetCurrentLevel(8);
  // The saved level is already 8 while the strip still stands at 7, so the call has one step to
  // slide.
  canvas.ShowNextLevel();
  driver.Wait(1.3F);
  EXPECT_EQ(shown(), (std::vector<std::string>{"6", "7", "8", "9", "10"}));
  // Fetched by index after the slide, because another circle may now hold the middle place.
  Node& middle = strip.GetNode().Child(LevelBoxAnim::kCurrent);
  EXPECT_EQ(middle.GetRect().AnchoredPosition(), Vec2(0));
  EXPECT_EQ(middle.Child(0).Require<Text>().text, "8");
}

TEST_F(HomeTest, RewardsFlyToTheTopBarAtMostTwentyAtATimeEvenWhileTheGameIsFrozen) {
  Node& flying = *Scene::Instance().Find("/Canvas/FlyCoinCanvas");
  for (const auto& [asked, flown] : {std::pair{35, 20}, std::pair{1, 1}}) {
    // With the scale at 0 the icons can arrive only if they fly in unscaled time: all are still
    // there after one second and gone after two.
    Time::SetScale(0);
    CollectEffect::CollectCoin(canvas.GetNode().Position(), home.coinTrans->Position(), asked);
    driver.Wait(1);
    EXPECT_EQ(flying.ChildCount(), flown);
    driver.Wait(1);
    EXPECT_EQ(flying.ChildCount(), 0);
  }
  Time::SetScale(1);
  // The developers' check sends a full flight from its button.
  Node& check = Node::Create("check");
  auto& tester = check.Add<TestCollectEffect>();
  tester.TestCollect(*home.mapBtn);
  driver.Wait(0.1F);
  EXPECT_EQ(flying.ChildCount(), 0) << "with no target nothing flies";
  tester.target = home.coinTrans;
  tester.TestCollect(*home.mapBtn);
  driver.Wait(0.1F);
  EXPECT_EQ(flying.ChildCount(), CollectEffect::kMostIcons);
  driver.Wait(2);
  check.Destroy();

  // The 2 is not a number of icons, since a single one flies.
  home.ShowTreasureAnim(canvas.GetNode().Position(), 2);
  ASSERT_EQ(flying.ChildCount(), 1);
  EXPECT_THAT(flying.Child(0).Find("icon")->Require<Image>().sprite.Path(), testing::EndsWith("supply crateP"));
  driver.Wait(1.5F);
  EXPECT_EQ(flying.ChildCount(), 0);
}

}  // namespace
}  // namespace ink

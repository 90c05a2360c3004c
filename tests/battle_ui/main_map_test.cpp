/*
 * Opens the chapter map at chosen levels and checks its nodes, its flag and its bonus levels, then
 * follows the start button into the fight. The level is saved before the map opens, because the
 * map takes its chapter and position from the save. Most checks compare the flag's place with the
 * places of the nodes. Each looped case closes its map with the back button before the next one
 * opens.
 */
#include "battle_ui/main_map.h"

#include <string>
#include <vector>

#include "battle/fight_manager.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "battle_ui/map_node.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

class MainMapTest : public PlayTest {
 protected:
  MainMap& Open(int level) {
    GameData::SetCurrentLevel(level);
    GameData::SetTotalLevel(level);
    return driver.Open("UI/Map").Require<MainMap>();
  }

  /// The node that the flag stands on, or -1.
  static int FlagNode(const MainMap& map, const auto& nodes) {
    // Works for normal and bonus nodes alike, as it compares positions only. A flag between two
    // nodes matches none of them, which gives -1.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (glm::distance(map.flag->Position(), nodes[i]->Position()) < 0.01F) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(MainMapTest, TheNodesShowTheChapterAndTheFlagStandsBeforeTheLevelToPlay) {
  const struct {
    int level;
    int firstLabel;
    // Level 7 is node 6, so the flag stands on 5. Level 21 is node 0 of its chapter and has none
    // before it, so the flag stays on 0.
    int flag;  // the node before the current one, except at a chapter's start
  } cases[] = {{1, 1, 0}, {2, 1, 0}, {7, 1, 5}, {20, 1, 18}, {21, 21, 0}, {38, 21, 16}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    MainMap& map = Open(each.level);
    ASSERT_EQ(map.normalMapNodes.size(), 20);
    const int current = each.level - each.firstLabel;
    EXPECT_EQ(map.pos, current);
    EXPECT_EQ(map.curLevel, each.level);
    EXPECT_EQ(FlagNode(map, map.normalMapNodes), each.flag);
    for (int i = 0; i < 20; ++i) {
      const NormalMapNode& node = *map.normalMapNodes[static_cast<std::size_t>(i)];
      const int level = each.firstLabel + i;
      // Every fifth level has a boss and shows the boss node in place of the normal one.
      const bool boss = level % 5 == 0;
      SCOPED_TRACE(level);
      EXPECT_EQ(node.finishNode->IsActive(), i < current);
      // Of a node already passed, only the finish mark is checked.
      if (i < current) continue;
      EXPECT_EQ(node.norNodeText->text, std::to_string(level));
      EXPECT_EQ(node.bossNode->IsActive(), boss);
      EXPECT_EQ(node.norNode->IsActive(), !boss);
      EXPECT_EQ(node.norAnim->IsActive(), !boss && i == current);
      EXPECT_EQ(node.bossAnim->IsActive(), boss && i == current);
    }
    driver.Tap("backBtn");
    driver.Frames(1);
  }
}

TEST_F(MainMapTest, ABonusLevelIsMarkedWhilePlayableAndTheFlagWaitsOnItOnceTaken) {
  // Levels 8 and 18 of the first chapter have the bonus levels 1 and 2.
  const struct {
    int level;
    // 0 while the bonus level is still open, 1 once it is taken, -1 once it is declined.
    int state;
    bool playable;
    // An index into the bonus nodes, or -1 when the flag stands on a normal node.
    int flagOnBonus;
  } cases[] = {{8, 0, true, -1}, {8, 1, false, 0}, {8, -1, false, -1}, {9, 0, false, -1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.level << ", " << each.state);
    GameData::SetBonusState(1, each.state);
    MainMap& map = Open(each.level);
    ASSERT_EQ(map.bonusLevelIndexs, (std::vector<int>{1, 2}));
    ASSERT_EQ(map.bonusMapNodes.size(), 2);
    const BonusMapNode& node = *map.bonusMapNodes.front();
    // Playable needs both an open state and the level that offers it: at level 9 the bonus level
    // is still marked unfinished, but no longer as playable.
    EXPECT_EQ(node.nextVex->IsActive(), each.playable);
    EXPECT_EQ(node.unfinishedNode->IsActive(), each.state == 0);
    EXPECT_EQ(node.finishNode->IsActive(), each.state == 1);
    EXPECT_EQ(node.missNode->IsActive(), each.state == -1);
    // The second bonus level belongs to level 18, so it is not playable at level 8 or 9.
    EXPECT_FALSE(map.bonusMapNodes.back()->nextVex->IsActive());
    EXPECT_EQ(FlagNode(map, map.bonusMapNodes), each.flagOnBonus);
    if (each.flagOnBonus < 0) {
      // Nodes count from 0, so a level has index level - 1 and the one before it level - 2: at
      // level 8 the flag stands on node 6.
      EXPECT_EQ(FlagNode(map, map.normalMapNodes), each.level - 2);
    }
    driver.Tap("backBtn");
    driver.Frames(1);
  }
}

TEST_F(MainMapTest, TheMapButtonOpensTheChaptersOwnMapWithItsLevelsAndBonusLevels) {
  const struct {
    int level;
    const char* map;
    std::vector<int> bonus;  // the chapter's bonus levels, beside its levels 8 and 18
  } cases[] = {{20, "Map", {1, 2}},  {21, "Map2", {3, 4}},  {41, "Map3", {5, 6}},
               {61, "Map4", {7, 8}}, {95, "Map5", {9, 10}}, {101, "Map2", {}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    GameData::SetCurrentLevel(each.level);
    driver.Tap("mapBtn");
    driver.Frames(1);
    // Exactly one map of that name must be open, so a map left over from an earlier case would
    // fail here.
    const std::vector<Node*> maps = Driver::FindAll(each.map);
    ASSERT_EQ(maps.size(), 1);
    const MainMap& map = maps.front()->Require<MainMap>();
    EXPECT_EQ(map.curLevel, each.level);
    // A chapter has 20 levels, so its last node is labelled 19 above its start: 40 for the chapter
    // that starts at 21.
    EXPECT_EQ(map.normalMapNodes.back()->norNodeText->text, std::to_string(MainMap::ChapterStart(each.level) + 19));
    // Past the last chapter the levels repeat at random, so only the first five chapters know their bonus levels.
    if (!each.bonus.empty()) {
      EXPECT_EQ(map.bonusLevelIndexs, each.bonus);
      ASSERT_EQ(map.bonusMapNodes.size(), each.bonus.size());
    }
    driver.Tap("backBtn");
    driver.Frames(1);
  }
}

TEST_F(MainMapTest, StartingWalksTheFlagToTheLevelAndThenStartsItsFight) {
  MainMap& map = Open(7);
  // The map destroys itself when the walk ends. From then on only this reference may be asked, not
  // map.
  const Ref<MainMap> held = map;
  driver.Tap("startBtn");
  // The button goes at once, so a second tap cannot start the walk again.
  EXPECT_FALSE(map.startBtn->IsActive());
  driver.Wait(0.5F);
  // Halfway through, the flag is between two nodes and the map is still open. The next wait brings
  // the total to 1.1 seconds, past the end of the walk.
  EXPECT_EQ(FlagNode(map, map.normalMapNodes), -1);
  EXPECT_TRUE(held);
  driver.Wait(0.6F);
  EXPECT_FALSE(held);
  const FightManager& fight = FightManager::Instance();
  EXPECT_TRUE(fight.IsNormalFight());
  // The waves must be loaded too, not just the fight's mode switched.
  EXPECT_GT(fight.waveMaxCount, 0);
  const MainCanvas& canvas = *MainCanvas::Instance();
  EXPECT_FALSE(canvas.homeUI->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(canvas.fightUI->GetNode().IsActiveInHierarchy());
}

}  // namespace
}  // namespace ink

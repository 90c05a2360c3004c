/*
 * Checks how the JSON tables are read and queried, with tables that the tests write themselves. A
 * bad table throws a Failure that names its place, while unknown names are skipped. The lookups
 * then show some special rules: a card level beyond the last row corrects the save, a stage level
 * beyond the maximum replays an earlier one, and a switch selects another table while rows already
 * handed out stay valid.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/cards/card_upgrade_models.h"
#include "data/global_model.h"
#include "data/levels/enemy_models.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "platform/base/failure.h"
#include "sdk/ab_test.h"
#include "support/own_tables_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TablesTest = OwnTablesTest;

TEST_F(TablesTest, ABadTableIsReportedWithItsFileRowAndKey) {
  // Loading happens inside Instance, and a load that failed is tried again on the next call, which
  // lets one test go through many bad files.
  const auto load = [] { GloBalModel::Instance(); };
  EXPECT_THAT(load, ThrowsMessage<Failure>(HasSubstr("Doc/Global.json")));

  const std::pair<const char*, const char*> cases[] = {
      {"[{", "Doc/Global.json: parse error"},
      {"null", "Doc/Global.json: expected an array"},
      {"[null]", "Doc/Global.json[0]: expected an object"},
      {R"([{}, {"Configs": "5"}])", "Doc/Global.json[1].Configs: expected a number"},
      {R"([{"EventId": "AdGems"}, {"EventId": "AdGems"}])", "Doc/Global.json[1].EventId: AdGems is set twice"}};
  for (const auto& [json, message] : cases) {
    Write("Doc/Global", json);
    EXPECT_THAT(load, ThrowsMessage<Failure>(HasSubstr(message)));
  }
}

TEST_F(TablesTest, UnknownGlobalsAndKeysAreSkipped) {
  // 60.9 is cut to 60. Names are case-sensitive: adgems is logged and skipped, and the key configs
  // leaves ExtraInk at 0.
  Write("Doc/Global", R"([{"EventId": "MaxLevel", "Configs": 60.9}, {"EventId": "adgems"}, {"EventId": "End"},
                         {"EventId": "ExtraInk", "configs": 5}])");
  EXPECT_EQ(GloBalModel::Int(Enums::GlobalNum::MaxLevel), 60);
  EXPECT_EQ(GloBalModel::Value(Enums::GlobalNum::ExtraInk), 0);
  EXPECT_THROW(GloBalModel::Value(Enums::GlobalNum::AdGems), Failure);
  EXPECT_THAT(logLines, ElementsAre("错误的str adgems", "错误的type"));
}

TEST_F(TablesTest, OnlyALevelAboveTheLastRowChangesTheSave) {
  Write("Doc/TroopCardUpgrade", R"([{"CardId": 7, "CardLevel": 1, "CardLevelupRequires": 1},
                                   {"CardId": 7, "CardLevel": 2, "CardLevelupRequires": -1}])");
  const auto& model = TroopCardUpgradeModel::Instance();
  EXPECT_EQ(model.GetTroopCardUpgradeByIdLevel(8, 1), nullptr);
  // Level 0 also gets the last row but leaves the save alone; level 9 gets it and writes level 2
  // into the save.
  EXPECT_EQ(model.GetTroopCardUpgradeByIdLevel(7, 0)->CardLevel, 2);
  EXPECT_EQ(GameData::GetCardLevel(7), 0);
  EXPECT_EQ(model.GetTroopCardUpgradeByIdLevel(7, 9)->CardLevel, 2);
  EXPECT_EQ(GameData::GetCardLevel(7), 2);
}

TEST_F(TablesTest, WavesComeByTimeAndLevelsBeyondTheLastReplayEarlierOnes) {
  Write("Doc/Global", R"([{"EventId": "MaxLevel", "Configs": 5}])");
  Write("Doc/android/Wave", R"([{"level": 1, "Cd": 5, "Num": 1}, {"level": 1, "Cd": 2, "Num": 2},
                               {"level": 1, "Cd": 5, "Num": 3}, {"level": 2, "Num": 4}])");
  std::vector<int> order;
  for (const WaveVO* wave : WaveModel::Instance().GetWaveListValueBysLevel(1)) order.push_back(wave->Num);
  // Sorted by Cd, with equal times kept in table order: 2 first, then the two rows at 5 as 1 and
  // 3.
  EXPECT_THAT(order, ElementsAre(2, 1, 3));

  EXPECT_EQ(ClampLevel(5, Enums::GlobalNum::MaxLevel), 5);
  std::set<int> replayed;
  // Above the maximum of 5 the level is drawn at random from 1 to 3; a hundred draws make it all
  // but certain that the set holds all three.
  for (int i = 0; i < 100; ++i) replayed.insert(ClampLevel(6, Enums::GlobalNum::MaxLevel));
  EXPECT_THAT(replayed, ElementsAre(1, 2, 3));
}

TEST_F(TablesTest, WithNoMapsALevelIsNotLookedUp) {
  // There is no level table at all, so a lookup of level 3 would fail.
  Write("Doc/LevelScene", "[]");
  EXPECT_EQ(LevelScenModel::Instance().GetLevelScenById(3), "");
}

TEST_F(TablesTest, ASwitchChangesTheTableWhileOldRowsStayValid) {
  Write("Doc/android/BonusMonster", R"([{"EnemyID": 1, "EnemytHp": 10}])");
  Write("Doc/android/BonusMonster_1", R"([{"EnemyID": 1, "EnemytHp": 20}])");
  const MonsterVO* before = BonusMonsterModel::Instance().GetBonusMonsterById(1);
  ABTest::Config().bonusLevelDiffculty = 1;
  EXPECT_EQ(BonusMonsterModel::Instance().GetBonusMonsterById(1)->EnemytHp, 20);
  // The row fetched before the switch still reads 10, so the old table must live on.
  EXPECT_EQ(before->EnemytHp, 10);
}

}  // namespace
}  // namespace ink

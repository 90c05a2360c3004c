// Up to level 60 the campaign keeps bringing something new: a card to find, an enemy, a hazard or a battlefield.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/cards/card_model.h"
#include "data/levels/enemy_models.h"
#include "data/levels/level_models.h"
#include "support/engine_test.h"

namespace ink {
namespace {

constexpr int kUntil = 60;
constexpr int kLongestWait = 3;  ///< levels from one new thing to the next

class CampaignPace : public EngineTest {};

TEST_F(CampaignPace, SomethingNewComesAtLeastEveryThirdLevelUpToSixty) {
  std::map<int, std::vector<std::string>> news;
  for (const CardVO* card : CardModel::Instance().TroopCards().All()) {
    news[card->Unlock].push_back("card " + std::to_string(card->CardId));
  }
  std::set<int> enemies;
  for (const WaveVO& wave : WaveModel::Instance().Rows()) {
    if (enemies.insert(wave.EnemyId).second) news[wave.level].push_back("enemy " + std::to_string(wave.EnemyId));
  }
  std::set<int> fields;
  std::set<int> hazards;
  for (const LevelVO& level : LevelsModel::Instance().Current().Rows()) {
    if (fields.insert(level.LevelSceneName).second) news[level.Level].push_back("a battlefield");
    if (level.SceneSkillID > 0 && hazards.insert(level.SceneSkillID).second) news[level.Level].push_back("a hazard");
  }
  int last = 1;
  for (const auto& [level, what] : news) {
    if (level > kUntil) break;
    EXPECT_LE(level - last, kLongestWait)
        << "nothing new from level " << last << " until " << level << ", " << what.front();
    last = level;
  }
  EXPECT_GE(last, kUntil - kLongestWait);
}

}  // namespace
}  // namespace ink

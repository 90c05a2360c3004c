// A new player's first twelve levels, played by touch alone through the lessons up to the commander's.
#include <gtest/gtest.h>

#include "data/save/game_data.h"
#include "driver/campaign_player.h"
#include "home/guide/guide_data.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr int kLastLevel = 12;
constexpr int kFirstTries = 10;  ///< levels won at the first attempt
constexpr float kLongestFight = 180;

class Campaign : public PlayTest {
 protected:
  Campaign() : PlayTest(Lessons::Ahead) {}
};

TEST_F(Campaign, AFreshSaveIsPlayedThroughTheLessonsToLevelTwelve) {
  const CampaignPlayer::Result result = CampaignPlayer(driver, CampaignPlayer::Style::Fair).PlayTo(kLastLevel);
  EXPECT_EQ(GameData::CurrentLevel(), kLastLevel + 1);
  ASSERT_EQ(result.levels.size(), static_cast<std::size_t>(kLastLevel));
  for (const CampaignPlayer::Level& level : result.levels) {
    SCOPED_TRACE(level.level);
    ASSERT_FALSE(level.attempts.empty());
    EXPECT_TRUE(level.attempts.back().won);
    if (level.level <= kFirstTries) {
      EXPECT_EQ(level.attempts.size(), 1U);
    }
    EXPECT_LE(level.videos, 2);
    for (const CampaignPlayer::Attempt& attempt : level.attempts) EXPECT_LE(attempt.seconds, kLongestFight);
  }
  // Each lesson on the way was followed to its end, and what it taught stayed done.
  for (const int counter : {GuideData::GuideCount(), GuideData::GuideMall(), GuideData::GuideUpgrade(),
                            GuideData::GuideHero(), GuideData::GuidePass()}) {
    EXPECT_EQ(counter, GuideData::kDone);
  }
  EXPECT_NE(GameData::HeroBattleCard(), -1) << "the commander's lesson equips one";
  int deck = 0;
  for (int slot = 0; slot < 4; ++slot) deck += GameData::GetBattleCard(slot) != -1 ? 1 : 0;
  EXPECT_EQ(deck, 4) << "the cards it earned fill the deck";
}

}  // namespace
}  // namespace ink

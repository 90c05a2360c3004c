#include "core/startup/launch.h"

#include "data/save/game_data.h"
#include "home/guide/guide_data.h"
#include "platform/storage/key_value_store.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class LaunchTest : public EngineTest {};

TEST_F(LaunchTest, AVeteranSkipsTheEarlyLessonsAndANewcomerStartsAfresh) {
  // A player beyond level 10 is spared the lessons up to the commander's, but still meets the event and the pass.
  GameData::SetTotalLevel(11);
  Launch::PrevCheckData();
  for (const int step : {GuideData::GuideCount(), GuideData::GuideBorn(), GuideData::GuideMall(),
                         GuideData::GuideUpgrade(), GuideData::GuideStore(), GuideData::GuideHero()}) {
    EXPECT_EQ(step, GuideData::kDone);
  }
  EXPECT_EQ(GuideData::GuideEvent(), 0);
  EXPECT_EQ(GuideData::GuidePass(), 0);

  // A player who has not finished the first battle loses what little was saved.
  GameData::SetTotalLevel(3);
  GuideData::SetGuideCount(1);
  Launch::PrevCheckData();
  EXPECT_FALSE(KeyValueStore::Instance().Has("TotalLevel"));

  // One who has finished it keeps everything.
  GameData::SetTotalLevel(3);
  GuideData::SetGuideCount(GuideData::kDone);
  Launch::PrevCheckData();
  EXPECT_EQ(GameData::TotalLevel(), 3);
}

}  // namespace
}  // namespace ink

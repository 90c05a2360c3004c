// Random presses, strokes and back keys from three saves (a new player's, one in the second chapter, one past the
// last level): nothing breaks, no balance goes below 0 and there is always something to press. `make monkey` plays
// far longer, under the sanitizers.
#include <gtest/gtest.h>

#include "data/save/game_data.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "platform/base/log.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr int kActions = 500;

struct Save {
  const char* name;
  int level;  ///< 0 for a new player's save, still in the lessons
  int coins;
  int gems;
};

TEST(Monkey, PressingAboutAtRandomFromThreeSavesBreaksNothing) {
  Log::PrintToConsole(false);
  for (const Save& save :
       {Save{"new", 0, 0, 0}, Save{"chapter two", 14, 3000, 200}, Save{"past the last", 120, 50000, 2000}}) {
    SCOPED_TRACE(save.name);
    Driver driver({.seed = 11});
    if (save.level > 0) {
      FinishLessons();
      GameData::SetCurrentLevel(save.level);
      GameData::SetTotalLevel(save.level);
      GameData::SetCoin(save.coins);
      GameData::SetDiam(save.gems);
    }
    driver.Boot();
    const Monkey::Result result = Monkey(driver, driver.NextSeed()).Play(kActions);
    EXPECT_EQ(result.actions, kActions);
    EXPECT_GT(result.presses, kActions / 2);
  }
}

}  // namespace
}  // namespace ink

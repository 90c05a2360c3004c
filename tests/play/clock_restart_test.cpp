// Timers and daily limits are saved against the clock, and a game started again later finds them where the clock says.
#include <gtest/gtest.h>

#include "core/game_timer.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/host/local_time.h"
#include "platform/scene/node.h"
#include "platform/storage/key_value_store.h"
#include "support/play_test.h"
#include "support/temp_folder.h"

namespace ink {
namespace {

constexpr int kCrateWait = 3600;      ///< seconds
constexpr int kFreeSpinWait = 72000;  ///< seconds
constexpr int kPrime = 2;

class ClockRestartTest : public testing::Test {
 protected:
  ClockRestartTest() { Log::PrintToConsole(false); }

  Driver::Options At(LocalTime now) const {
    Driver::Options options;
    options.launch.dataFolder = folder.Path();
    options.now = now;
    return options;
  }
  TempFolder folder;
  const LocalTime first = *LocalTime::Parse("2026-03-05T10:00:00");
};

TEST_F(ClockRestartTest, ACrateTheFreeSpinAndTheDailyGemPacksComeBackWhenTheClockSaysAcrossRestarts) {
  {
    Driver driver(At(first));
    FinishLessons();
    GameData::SetCurrentLevel(12);
    GameData::SetTotalLevel(12);
    // The world clock counts the local seconds of the device's clock.
    const auto now = static_cast<int>(first.seconds);
    GameData::SetTreasureCount(kPrime, 1);
    GameData::SetTreasureTime(kPrime, now + kCrateWait);
    KeyValueStore::Instance().SetInt("FreeLuckySpinTime", now + kFreeSpinWait);
    driver.Boot();
    ASSERT_EQ(GameTimer::From1970Timestamp(), now);
    StoreData::SetNormalDiamTodayBuyCount(30);  // after the boot, whose first day starts the count
    driver.Wait(1);

    // The crate waits, the wheel's free spin waits, and the day's gem packs are sold.
    driver.Tap("maxTreasure");
    driver.Until("BoxOpen/CloseBtn");
    driver.Wait(0.5F);
    EXPECT_FALSE(Pressable("BoxOpen/OpenBtn"));
    EXPECT_TRUE(Pressable("BoxOpen/DiamOpenBtn"));
    driver.Tap("BoxOpen/CloseBtn");
    driver.Wait(0.5F);
    driver.Tap("luckySpinBtn");
    driver.Until("LuckSpinPanel/startBtn");
    EXPECT_FALSE(Pressable("LuckSpinPanel/freeBtn"));
  }
  {
    // Started again an hour and a second later: the crate is ready, the spin still waits, the day is the same.
    Driver driver(At(first + kCrateWait + 1));
    driver.Boot();
    driver.Wait(1);
    EXPECT_EQ(StoreData::NormalDiamTodayBuyCount(), 30);
    driver.Tap("maxTreasure");
    driver.Until("BoxOpen/OpenBtn");
    driver.Wait(0.5F);
    EXPECT_TRUE(Pressable("BoxOpen/OpenBtn"));
    driver.Tap("BoxOpen/CloseBtn");
    driver.Wait(0.5F);
    driver.Tap("luckySpinBtn");
    driver.Until("LuckSpinPanel/startBtn");
    EXPECT_FALSE(Pressable("LuckSpinPanel/freeBtn"));
  }
  {
    // The next day, past the spin's wait: the free spin is back and the day's gem packs are on sale again.
    Driver driver(At(first + kFreeSpinWait + 1));
    driver.Boot();
    driver.Wait(1);
    EXPECT_EQ(StoreData::NormalDiamTodayBuyCount(), 0);
    driver.Tap("luckySpinBtn");
    driver.Until("LuckSpinPanel/freeBtn");
    EXPECT_TRUE(Pressable("LuckSpinPanel/freeBtn"));
  }
}

}  // namespace
}  // namespace ink

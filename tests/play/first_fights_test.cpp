// The first levels, played by touch alone from the home screen as a new player would.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "battle/fight_manager.h"
#include "data/save/game_data.h"
#include "driver/commands.h"
#include "driver/fight_player.h"
#include "platform/resources/json.h"
#include "platform/scene/scene.h"
#include "support/play_test.h"
#include "support/temp_folder.h"

namespace ink {
namespace {

constexpr float kLongestFight = 240;

class FirstFights : public PlayTest {
 protected:
  void StartFromTheMap() {
    driver.Tap("mapBtn");
    driver.Tap("startBtn");
    driver.Until("FightUI/backBtn");
  }
  /// Takes the plain reward, and the crate when one is won.
  void ClaimAndGoHome() {
    driver.Tap(driver.Until("receiveBtn").Path());
    for (int frame = 0; Driver::FindAll("HomeUI/mapBtn").empty(); ++frame) {
      ASSERT_LT(frame, 30 * 60) << "the result screen does not hand back to the home screen";
      for (Node* button : Driver::FindAll("continueBtn")) {
        if (Driver::PressPoint(*button)) driver.Tap(button->Path());
      }
      driver.Frames(1);
    }
  }
};

TEST_F(FirstFights, DoingNothingLosesAndTheLevelStays) {
  StartFromTheMap();
  driver.Until("DefectPanel", kLongestFight);
  const int coins = GameData::Coin();
  ClaimAndGoHome();
  EXPECT_GT(GameData::Coin(), coins) << "a lost fight still pays something";
  EXPECT_EQ(GameData::CurrentLevel(), 1);
  EXPECT_FALSE(FightManager::Instance().isFightStart);
}

TEST_F(FirstFights, DrawingWinsTheFirstFourLevelsOneAfterAnother) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    StartFromTheMap();
    EXPECT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
    ClaimAndGoHome();
    EXPECT_EQ(GameData::CurrentLevel(), level + 1);
  }
}

TEST_F(FirstFights, TheDriverDescribesTheRunningFightAndPlaysItToItsEnd) {
  StartFromTheMap();
  driver.Wait(8);
  const Json world = Json::Parse(Execute(driver, "world")->json, "world");
  EXPECT_EQ(world.Keys(), (std::vector<std::string>{"ok", "scene", "timeScale", "nodes", "ink", "fight", "units"}));
  EXPECT_TRUE(world["fight"]["isFightStart"].As<bool>());
  EXPECT_GT(world["fight"]["waveMaxCount"].As<int>(), 0);
  int enemies = 0;
  for (const Json& unit : world["units"].Items()) {
    EXPECT_EQ(unit.Keys(), (std::vector<std::string>{"class", "id", "side", "state", "hp", "maxHp", "pos"}));
    EXPECT_LE(unit["hp"].As<float>(), unit["maxHp"].As<float>());
    if (unit["class"].As<std::string>() == "EnemyEntity") {
      EXPECT_EQ(unit["side"].As<std::string>(), "enemy");
      ++enemies;
    }
  }
  EXPECT_GT(enemies, 0) << "the first wave is on the field";

  const Json part = Json::Parse(Execute(driver, "fight 3")->json, "fight 3");
  EXPECT_EQ(part.Keys(), (std::vector<std::string>{"ok", "seconds"})) << "a fight that goes on has no result yet";
  // A stroke that has begun is finished.
  EXPECT_GE(part["seconds"].As<float>(), 3);
  EXPECT_LT(part["seconds"].As<float>(), 4);
  EXPECT_FALSE(Driver::FindAll("FightUI").empty());

  const Json fight = Json::Parse(Execute(driver, "fight")->json, "fight");
  EXPECT_EQ(fight.Keys(), (std::vector<std::string>{"ok", "won", "seconds"}));
  EXPECT_TRUE(fight["won"].As<bool>());
  EXPECT_GT(fight["seconds"].As<float>(), 0);
  EXPECT_FALSE(Driver::FindAll("VoctoryPanel").empty());
}

/// Resident memory of this process, in bytes.
std::int64_t Resident() {
  std::int64_t pages = 0;
  std::int64_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(FirstFights, WinningOneLevelAgainAndAgainLeavesTheNodesAndTheMemoryFlat) {
  constexpr int kWins = 50;
  [[maybe_unused]] constexpr std::int64_t kMemoryMargin =
      16 << 20;  // bytes that the allocator may keep beyond the first win's
  [[maybe_unused]] constexpr std::int64_t kMostMemory = 300 << 20;
  constexpr float kSettling = 3;  // seconds
  const TempFolder folder;
  std::vector<int> nodes;
  std::vector<std::int64_t> memory;
  for (int win = 1; win <= kWins; ++win) {
    SCOPED_TRACE(win);
    GameData::SetCurrentLevel(1);
    StartFromTheMap();
    const Json fight = Json::Parse(Execute(driver, fmt::format("fight {}", kLongestFight))->json, "fight");
    ASSERT_TRUE(fight["won"].As<bool>());
    ClaimAndGoHome();
    // The coins fly to their counters and the sounds end.
    driver.Wait(kSettling);
    // The home screen drawn, so that the renderer's caches take part.
    driver.Shot(folder.Path() + "/home.png");
    nodes.push_back(Scene::Instance().NodeCount());
    memory.push_back(Resident());
  }
  EXPECT_EQ(nodes.back(), nodes.front());
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer holds freed memory back for a while, so resident memory says nothing under it.
  EXPECT_LT(memory.back() - memory.front(), kMemoryMargin)
      << "from " << (memory.front() >> 20) << " MB to " << (memory.back() >> 20) << " MB";
  EXPECT_LT(std::ranges::max(memory), kMostMemory);
#endif
}

/// The whole of the battlefield after a fight of the first level, as the driver reports it.
std::string PlayTheFirstLevel(std::uint64_t seed) {
  Driver driver({.seed = seed});
  FinishLessons();
  driver.Boot();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Until("FightUI/backBtn");
  const FightPlayer::Result result = FightPlayer(driver).Play(kLongestFight);
  return fmt::format("{} {} {}", result.won, result.seconds, Execute(driver, "world")->json);
}

TEST(FirstFightReplay, TheSameSeedAndTouchesGiveTheSameFight) {
  const std::string first = PlayTheFirstLevel(3);
  EXPECT_EQ(first, PlayTheFirstLevel(3));
  EXPECT_NE(first, PlayTheFirstLevel(4));
}

}  // namespace
}  // namespace ink

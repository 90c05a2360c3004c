// The real game, as its own process, killed at random moments while it buys card packs for coins and coin packs for
// gems: after every kill the save opens, and the coins, gems and cards in it agree with the purchases it counts, so no
// price was kept without its goods nor goods without their price. INKFRONT_KILLS sets how many kills (12 by default).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "app/build_info.h"
#include "content/ui/store/store_values.h"
#include "data/save/game_data.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/storage/key_value_store.h"
#include "support/temp_folder.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultKills = 12;
constexpr int kRounds = 150;  ///< of one card pack and one coin pack, far more than a process lives through
constexpr auto kLongestLife = std::chrono::milliseconds(900);  ///< after the start

/// What the ledger reads from a save.
struct Ledger {
  std::int64_t coins = 0;
  std::int64_t gems = 0;
  int cardPacks = 0;        ///< BuyCount
  int coinPacks = 0;        ///< NormalCoinBuyCount
  std::int64_t copies = 0;  ///< every copy of every card, the first of each included
};

std::optional<Ledger> Read(const std::string& folder) {
  const Engine reader{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  KeyValueStore& store = KeyValueStore::Instance();
  try {
    store.Open(folder);
  } catch (const Failure&) {
    return std::nullopt;
  }
  Ledger ledger{store.GetInt("Coin"), store.GetInt("Diam"), store.GetInt("BuyCount"),
                store.GetInt("NormalCoinBuyCount")};
  for (const auto& [key, value] : store.All()) {
    const int* number = std::get_if<int>(&value);
    if (number == nullptr) continue;
    if (key.starts_with("CardCount")) ledger.copies += *number;
    if (key.starts_with("CardLevel") && *number >= 1) ++ledger.copies;
  }
  return ledger;
}

/// How the save should read after the purchases that `after` counts more than `before`.
Ledger Expected(const Ledger& before, const Ledger& after) {
  const Engine prices{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  Ledger expected = before;
  for (int pack = before.coinPacks; pack < after.coinPacks; ++pack) {
    expected.gems -= content::store::kMiddleCoinsCost;
    expected.coins +=
        pack == 0 ? 2 * content::store::kMiddleCoins : content::store::kMiddleCoins;  // the first pays twice
  }
  for (int pack = before.cardPacks; pack < after.cardPacks; ++pack) {
    GameData::SetBuyCount(pack);
    expected.coins -= GameData::CardPackPrice();
    ++expected.copies;
  }
  expected.cardPacks = after.cardPacks;
  expected.coinPacks = after.coinPacks;
  return expected;
}

std::string Script(bool prepare) {
  if (prepare) {
    return "set CurrentLevel 12\nset TotalLevel 12\nset Coin 2000000000\nset Diam 2000000000\n"
           "finish-lessons\nboot\nwait 1\n";
  }
  // A card pack that the coins no longer pay for would be offered for a video instead, which the ledger does not count.
  std::string script = "video fail\nboot\n";
  for (int round = 0; round < kRounds; ++round) {
    script +=
        "tap buyCards\nwait 0.4\ntap GetCardPanel/closeBtn\nwait 0.3\n"
        "tap coinAdd\nwait 0.3\ntap CurAddCoin/diamBtn\nwait 0.2\ntap CurAddCoin/closeBtn\nwait 0.2\n";
  }
  return script;
}

/// Runs the driver on the save with the script, and kills it after `life` unless it has ended by then.
void RunAndKill(const std::string& folder, const std::string& scriptFile,
                std::optional<std::chrono::milliseconds> life) {
  const std::string driver = (fs::read_symlink("/proc/self/exe").parent_path() / "inkfront-driver").string();
  const pid_t game = fork();
  if (game == 0) {
    const int input = open(scriptFile.c_str(), O_RDONLY);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(input, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execl(driver.c_str(), driver.c_str(), "--data-dir", folder.c_str(), "--now", "2026-03-05T10:00:00",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(game, 0);
  if (life) {
    std::this_thread::sleep_for(*life);
    kill(game, SIGKILL);
  }
  int status = 0;
  waitpid(game, &status, 0);
  if (!life) {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save could not be prepared";
  }
}

TEST(Kills, EveryKillWhileBuyingLeavesASaveThatOpensWithEachPriceBesideItsGoods) {
  Log::PrintToConsole(false);
  const char* wanted = std::getenv("INKFRONT_KILLS");
  const int kills = wanted != nullptr ? std::max(1, std::atoi(wanted)) : kDefaultKills;
  const TempFolder save;
  const TempFolder scripts;
  scripts.Write("prepare.txt", Script(true));
  scripts.Write("buy.txt", Script(false));
  // A start's length (it varies with the build and the machine's load) is taken from the preparing run, which boots
  // as the buying runs do, so that the kills fall among the purchases rather than all before the first.
  const auto started = std::chrono::steady_clock::now();
  RunAndKill(save.Path(), scripts.Path() + "/prepare.txt", std::nullopt);
  const auto start = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::optional<Ledger> before = Read(save.Path());
  ASSERT_TRUE(before);
  const Ledger first = *before;

  std::mt19937 random(7);
  std::uniform_int_distribution<int> life(20, static_cast<int>((start + kLongestLife).count()));
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    RunAndKill(save.Path(), scripts.Path() + "/buy.txt", std::chrono::milliseconds(life(random)));
    const std::optional<Ledger> after = Read(save.Path());
    ASSERT_TRUE(after) << "the save does not open after a kill";
    const Ledger expected = Expected(*before, *after);
    ASSERT_EQ(after->gems, expected.gems) << after->coinPacks - before->coinPacks << " coin packs counted";
    ASSERT_EQ(after->coins, expected.coins) << after->cardPacks - before->cardPacks << " card packs counted";
    ASSERT_EQ(after->copies, expected.copies) << after->cardPacks - before->cardPacks << " card packs counted";
    before = after;
  }
  fmt::print("{} kills; {} card packs and {} coin packs bought between them\n", kills,
             before->cardPacks - first.cardPacks, before->coinPacks - first.coinPacks);
  // Most processes lived long enough to buy something.
  EXPECT_GT(before->cardPacks - first.cardPacks, kills);
  EXPECT_GT(before->coinPacks - first.coinPacks, kills);
}

}  // namespace
}  // namespace ink

// Starts of the real game on a save, a folder, a clock or tables that have gone wrong. Each plays on or stops with a
// message that says what is wrong; none crashes, and none loses a save that could still be read.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>

#include "app/build_info.h"
#include "battle/fight_manager.h"
#include "data/save/game_data.h"
#include "platform/base/failure.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/save_folder.h"
#include "support/play_test.h"
#include "support/temp_folder.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

constexpr int kCoins = 1234;
constexpr int kLevel = 7;
constexpr float kFightSeconds = 8;
constexpr int kHuge = std::numeric_limits<int>::max();
const LocalTime kFirstStart = *LocalTime::Parse("2026-03-05T10:00:00");

/// The folder of a save that has been played: past the lessons, at level 7 with 1234 coins, quit properly, and
/// opened once more since, which keeps a copy of it as it was at that start.
class PlayedSave {
 public:
  PlayedSave() {
    {
      Driver driver(At(kFirstStart));
      Driver::FinishLessons();
      KeyValueStore::Instance().SetInt("Coin", kCoins);
      GameData::SetCurrentLevel(kLevel);
      GameData::SetTotalLevel(kLevel);
      driver.Boot();
      driver.Wait(1);
      driver.GetGame().Quit();
    }
    Driver again(At(kFirstStart + 30));
    again.Boot();
    again.GetGame().Quit();
  }

  Driver::Options At(LocalTime now, const std::string& assets = {}) const {
    Driver::Options options;
    options.launch.dataFolder = folder.Path();
    options.launch.assetFolder = assets;
    options.now = now;
    return options;
  }
  std::string File(std::string_view name) const { return fmt::format("{}/{}", folder.Path(), name); }
  void Overwrite(std::string_view name, std::string_view bytes) const {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  /// The values that a start on the folder would read, or nothing if it cannot read them.
  std::optional<SavedValues> Read() const {
    const Engine reader{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
    try {
      KeyValueStore::Instance().Open(folder.Path());
    } catch (const Failure&) {
      return std::nullopt;
    }
    return KeyValueStore::Instance().All();
  }

  TempFolder folder;
};

/// What a start did: the message it stopped with, if it stopped.
struct Start {
  std::optional<std::string> stopped;
};

/// From the home screen through the map into the current level's fight, past the day's offers and the reinforcements;
/// a save that starts anew is led there by the first lesson.
void IntoTheFight(Driver& driver) {
  constexpr int kPatience = 30 * 60;  // frames
  for (int frame = 0; !FightManager::Instance().isFightStart; ++frame) {
    if (frame > kPatience) Fail("the fight does not start");
    if (Pressable("HomeUI/mapBtn")) {
      driver.Tap("HomeUI/mapBtn");
      driver.Tap(driver.Until("startBtn").Path());
    }
    for (const char* close : {"CloseBtn", "closeBtn"}) {
      if (Pressable(close)) driver.Tap(close);
    }
    driver.Frames(1);
  }
}

/// Boots, starts the current level's fight from the map and plays a little of it, as a player would after opening.
Start PlayAWhile(const Driver::Options& options) {
  try {
    Driver driver(options);
    driver.Boot();
    driver.Wait(1);
    IntoTheFight(driver);
    driver.Wait(kFightSeconds);
    EXPECT_GE(GameData::Coin(), 0);
    EXPECT_GE(GameData::Diam(), 0);
    EXPECT_GE(GameData::CurrentLevel(), 1);
    driver.GetGame().Quit();
  } catch (const Failure& failure) {
    return {failure.what()};
  }
  return {};
}

int IntOf(const SavedValues& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return 0;
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : 0;
}

/// Makes a folder that nobody can add files to, not even the owner of every file; undoes it when it goes.
class LockedFolder {
 public:
  explicit LockedFolder(std::string path) : path(std::move(path)) { locked = Set(true); }
  ~LockedFolder() {
    if (locked) Set(false);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  bool Locked() const { return locked; }

 private:
  /// Without a superuser's rights the mode bits do it; with them, only the immutable flag stops a write.
  bool Set(bool on) const {
    if (geteuid() != 0) {
      fs::permissions(path, on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
      return true;
    }
    const int handle = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) return false;
    int flags = 0;
    bool done = ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    close(handle);
    return done;
  }

  std::string path;
  bool locked = false;
};

class BadStarts : public testing::Test {
 protected:
  BadStarts() { Log::PrintToConsole(false); }
};

TEST_F(BadStarts, ASpoiltSaveOrStrangeValuesPlayOnAndKeepWhatCanBeRead) {
  enum class Kept { Progress, Nothing };
  struct Row {
    const char* name;
    std::function<void(const PlayedSave&)> spoil;
    Kept kept;
  };
  const auto setValues = [](std::vector<std::pair<const char*, SavedValue>> values) {
    return [values = std::move(values)](const PlayedSave& save) {
      {
        const Engine writer{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
        KeyValueStore& store = KeyValueStore::Instance();
        store.Open(save.folder.Path());
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Commit();
      }
    };
  };
  const auto withoutJournal = [](const PlayedSave& save) {
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(save.File(std::string(SaveFolder::kSave) + suffix));
  };
  const Row rows[] = {
      {"an empty save file",
       [&](const PlayedSave& save) {
         withoutJournal(save);
         save.Overwrite(SaveFolder::kSave, "");
       },
       Kept::Progress},
      {"a save cut in half",
       [&](const PlayedSave& save) {
         withoutJournal(save);
         fs::resize_file(save.File(SaveFolder::kSave), fs::file_size(save.File(SaveFolder::kSave)) / 2);
       },
       Kept::Progress},
      {"a save of garbage",
       [&](const PlayedSave& save) {
         withoutJournal(save);
         save.Overwrite(SaveFolder::kSave, std::string(4096, '\x5a'));
       },
       Kept::Progress},
      {"a save and its copy both garbage",
       [&](const PlayedSave& save) {
         withoutJournal(save);
         save.Overwrite(SaveFolder::kSave, "SQLite format 3 but not really");
         save.Overwrite(SaveFolder::kGoodCopy, std::string(100, '\x01'));
       },
       Kept::Nothing},
      {"values of the wrong type",
       setValues({{"Coin", std::string("lots")}, {"CurrentLevel", 2.5F}, {"BattleCard0", std::string("1001")}}),
       Kept::Nothing},
      {"negative values", setValues({{"Coin", -50}, {"Diam", -3}, {"CurrentLevel", -1}}), Kept::Nothing},
      {"huge values", setValues({{"Coin", kHuge}, {"Diam", kHuge}, {"CurrentLevel", kHuge}, {"CardLevel1001", kHuge}}),
       Kept::Nothing},
      {"a card and a level that do not exist",
       setValues({{"BattleCard0", 4242},
                  {"CardLevel4242", 3},
                  {"CurrentLevel", 5000},
                  {"TotalLevel", 5000},
                  {"HeroBattleCard", 77}}),
       Kept::Nothing},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PlayedSave save;
    row.spoil(save);
    const Start start = PlayAWhile(save.At(kFirstStart + 60));
    EXPECT_FALSE(start.stopped) << *start.stopped;
    const std::optional<SavedValues> after = save.Read();
    ASSERT_TRUE(after) << "the save cannot be read after playing on";
    if (row.kept == Kept::Progress) {
      EXPECT_EQ(IntOf(*after, "Coin"), kCoins);
      EXPECT_EQ(IntOf(*after, "CurrentLevel"), kLevel);
    }
  }
}

TEST_F(BadStarts, AClockSetBackOrYearsAheadPlaysOn) {
  for (const LocalTime now : {*LocalTime::Parse("2019-01-01T08:00:00"), *LocalTime::Parse("2046-07-01T08:00:00")}) {
    SCOPED_TRACE(now.seconds);
    const PlayedSave save;
    const Start start = PlayAWhile(save.At(now));
    EXPECT_FALSE(start.stopped) << *start.stopped;
    const std::optional<SavedValues> after = save.Read();
    ASSERT_TRUE(after);
    EXPECT_EQ(IntOf(*after, "CurrentLevel"), kLevel);
    EXPECT_GE(IntOf(*after, "Coin"), kCoins);
  }
}

TEST_F(BadStarts, AFolderWhereNoFileCanBeAddedPlaysOnAndKeepsTheSave) {
  const PlayedSave save;
  {
    const LockedFolder locked(save.folder.Path());
    if (!locked.Locked()) GTEST_SKIP() << "this machine cannot keep files out of a folder";
    const Start start = PlayAWhile(save.At(kFirstStart + 60));
    // The save's own files are still there to be written; only its spare copy cannot be made.
    EXPECT_FALSE(start.stopped) << *start.stopped;
  }
  const std::optional<SavedValues> after = save.Read();
  ASSERT_TRUE(after);
  EXPECT_EQ(IntOf(*after, "CurrentLevel"), kLevel);
  EXPECT_EQ(IntOf(*after, "Coin"), kCoins);
}

TEST_F(BadStarts, EachTableMissingOrMalformedStopsWithItsNameAndTheSaveIsKept) {
  const TempFolder assets;
  fs::copy(DefaultAssetFolder(), assets.Path(), fs::copy_options::recursive);
  std::vector<fs::path> tables;
  for (const char* folder : {"Doc", "Data"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(assets.Path()) / folder)) {
      if (entry.path().extension() == ".json") tables.push_back(entry.path());
    }
  }
  ASSERT_GT(tables.size(), 40U);
  const PlayedSave save;
  std::vector<std::string> playedOn;
  for (const fs::path& table : tables) {
    const std::string name = fs::relative(table, assets.Path()).string();
    const fs::path aside = table.string() + ".aside";
    for (const bool missing : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", name, missing ? "missing" : "malformed"));
      fs::rename(table, aside);
      if (!missing) std::ofstream(table) << R"([{"Level": 1, "Coin": "sixty"}, {)";
      const Start start = PlayAWhile(save.At(kFirstStart + 60, assets.Path()));
      fs::remove(table);
      fs::rename(aside, table);
      if (start.stopped) {
        EXPECT_THAT(*start.stopped, testing::HasSubstr(name));
      } else {
        playedOn.push_back(name);
      }
      const std::optional<SavedValues> after = save.Read();
      ASSERT_TRUE(after);
      ASSERT_EQ(IntOf(*after, "Coin"), kCoins);
    }
  }
  // Only the tables of the other platform and of variants that no switch chooses here are never read.
  EXPECT_THAT(playedOn, testing::Each(testing::AnyOf(testing::StartsWith("Doc/ios/"), "Doc/Levels.json",
                                                     "Doc/android/BonusMonster_1.json")));
}

}  // namespace
}  // namespace ink

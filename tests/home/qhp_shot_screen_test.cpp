/*
 * Checks where a screenshot is written and what its name looks like, first on paths alone and then
 * with a booted game that takes two real shots into a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "home/qhp_shot_screen.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "support/play_test.h"

namespace ink {
namespace {

/// Seconds since 1970 with three decimals: "1772704800.250.png".
bool IsStampName(const std::string& name) {
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const std::size_t point = name.find('.');
  // A leading point is refused here because all_of is true for an empty range, so a name with no
  // whole seconds would otherwise pass.
  if (point == 0 || point == std::string::npos || !name.ends_with(".png")) return false;
  const std::string whole = name.substr(0, point);
  const std::string rest = name.substr(point + 1);
  // For "1772704800.250.png" the rest is "250.png", which is 7 characters; "12.png" leaves only
  // "png" and is refused.
  return std::ranges::all_of(whole, isDigit) && rest.size() == 7 && std::ranges::all_of(rest.substr(0, 3), isDigit);
}

TEST(QHPShotScreenTest, AShotGoesBesideTheDataFolderWhateverItsName) {
  struct Case {
    const char* folder;
    const char* file;
  };
  // The folder's last part is dropped, with or without a closing slash. A bare "save" has no
  // parent and leaves just the file name, and an empty folder gives an empty path.
  for (const Case& each : {Case{"/home/ink/game/Assets", "/home/ink/game/1772704800.250.png"},
                           Case{"/home/ink/game/save/", "/home/ink/game/1772704800.250.png"},
                           Case{"/home/ink/game/my save", "/home/ink/game/1772704800.250.png"},
                           Case{"save", "1772704800.250.png"}, Case{"", ""}}) {
    SCOPED_TRACE(each.folder);
    EXPECT_EQ(QHPShotScreen::ShotPath(each.folder, 1772704800.25), each.file);
  }
}

TEST(QHPShotScreenTest, BothShotsWriteAPictureOfTheScreen) {
  Log::PrintToConsole(false);
  const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / "inkfront_shots";
  // Clears what an earlier run may have left, since a failed ASSERT returns before the removal at
  // the end.
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "data");
  Driver driver({.launch = {.build = {.isTest = true}}, .draws = true});
  FinishLessons();
  driver.Boot();
  Device::Instance().dataFolder = (home / "data").string();

  Node& panel = driver.Open("UI/DebugPop");
  driver.Wait(0.5F);
  driver.Tap("shotBtn");
  driver.Wait(0.1F);
  driver.Frames(1);
  // This shot needs a stamp of its own: with the first one's name, there would not be two files to
  // count.
  panel.Require<QHPShotScreen>().ShotScreenUI();
  driver.Frames(3);

  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(home)) {
    if (entry.is_regular_file()) shots.push_back(entry.path());
  }
  ASSERT_EQ(shots.size(), 2U);
  for (const std::filesystem::path& shot : shots) {
    SCOPED_TRACE(shot.string());
    EXPECT_TRUE(IsStampName(shot.filename().string()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000U);
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace ink

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "home/qhp_shot_screen.h"
#include "platform/base/log.h"
#include "platform/host/device.h"

namespace ink {
namespace {

TEST(QHPShotScreenTest, AShotGoesBesideTheDataFolderWhateverItsName) {
  struct Case {
    const char* folder;
    const char* file;
  };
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
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "data");
  Driver driver({.launch = {.build = {.isTest = true}}, .draws = true});
  driver.Boot();
  Device::Instance().dataFolder = (home / "data").string();

  Node& panel = driver.Open("UI/DebugPop");
  driver.Wait(0.5F);
  driver.Tap("shotBtn");
  driver.Wait(0.1F);
  driver.Frames(1);
  panel.Require<QHPShotScreen>().ShotScreenUI();
  driver.Frames(3);

  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(home)) {
    if (entry.is_regular_file()) shots.push_back(entry.path());
  }
  ASSERT_EQ(shots.size(), 2U);
  for (const std::filesystem::path& shot : shots) {
    SCOPED_TRACE(shot.string());
    EXPECT_TRUE(std::regex_match(shot.filename().string(), std::regex(R"(\d+\.\d{3}\.png)")));
    EXPECT_GT(std::filesystem::file_size(shot), 1000U);
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace ink

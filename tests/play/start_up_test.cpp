/*
 * Checks what happens around start-up: the device tier and a repaired purchase flag, the progress
 * scene, bad command-line options and the driver's text commands. Device and save values are set
 * before Boot, since the checks look at what Boot makes of them.
 */
#include <fmt/core.h>

#include "driver/commands.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

TEST(StartUp, SetsTheTierAndRepairsTheNoAdsFlagOnPhones) {
  for (const bool smallPhone : {true, false}) {
    Driver driver({});
    Device::Instance().system = smallPhone ? OperatingSystem::Android : OperatingSystem::Linux;
    Device::Instance().memoryMb = smallPhone ? 4607 : 4608;
    // Saved without noads, so the Android pass must find the flag raised to 1 by the boot, while
    // the Linux pass must still read 0.
    KeyValueStore::Instance().SetInt("ultimatepack", 1);
    FinishLessons();
    driver.Boot();
    EXPECT_EQ(KeyValueStore::Instance().GetInt("noads"), smallPhone ? 1 : 0);
    EXPECT_EQ(Screen::Instance().antiAliasing, !smallPhone);
  }
}

TEST(StartUp, TheProgressSceneShowsEveryPercentOnItsWayToMain) {
  Driver driver({.launch = {.build = {.bootsWithProgress = true}}});
  const Ref<Text> label = driver.Until("Progress/txt").Require<Text>();
  std::vector<std::string> shown;
  // Looks at the label every frame and keeps a text only when it differs from the last, so 0 to
  // 100 gives 101 entries. The loop ends once the label is gone, or after 600 frames.
  for (int frame = 0; label && frame < 600; ++frame) {
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    driver.Frames(1);
  }
  ASSERT_EQ(shown.size(), 101U);
  for (int percent = 0; percent <= 100; ++percent) EXPECT_EQ(shown[percent], fmt::format("加载中...{}%", percent));
  EXPECT_EQ(Scene::Instance().ActiveName(), "Main");
}

TEST(StartUp, BadOptionsEndWithTheUsageStatus) {
  for (const char* argument : {"--nonsense", "--size=750", "--size=0x0", "--language=xx", "--boot=fast"}) {
    LaunchOptions options;
    const char* argv[] = {"inkfront", argument};
    EXPECT_EQ(ParseOptions(2, argv, "", options), 2) << argument;
  }
}

// The lines share one driver and run in order: each get reads what an earlier line stored.
TEST_F(PlayTest, TheDriverAnswersEachCommandWithOneLineOfJson) {
  const std::pair<const char*, const char*> script[] = {
      {R"(set name "a \"b\" # c" # comment)", R"({"ok":true})"},
      {"get name", R"({"ok":true,"value":"a \"b\" # c"})"},
      {"set share 0.25", R"({"ok":true})"},
      {"get share", R"({"ok":true,"value":0.25})"},
      {"get nothing", R"({"ok":true,"value":null})"},
      {"finish-lessons", R"({"ok":true})"},
      {"get GuidePass", R"({"ok":true,"value":-1})"},
      {"wait soon", R"({"ok":false,"error":"soon is not a number that fits"})"},
      {"wait", R"({"ok":false,"error":"usage: wait SECONDS"})"},
      {"tap nowhere", R"({"ok":false,"error":"no active node is named nowhere"})"},
  };
  // A line without an answer becomes an empty Answer, so it fails the comparison instead of
  // reading an empty optional.
  for (const auto& [line, answer] : script) EXPECT_EQ(Execute(driver, line).value_or(Answer()).json, answer);
  EXPECT_FALSE(Execute(driver, "  # only a comment"));
}

}  // namespace
}  // namespace ink

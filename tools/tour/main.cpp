// Plays the game off screen and writes a picture of everything that there is to see.
#include <filesystem>

#include "core/widgets/global_game_tip.h"
#include "driver/driver.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"

namespace ink {
namespace {

void Tour(const std::string& folder, const char* language) {
  Driver driver({.launch = {.language = LanguageFromTag(language)}, .draws = true});
  Log::PrintToConsole(false);
  const auto shot = [&](const char* name) { driver.Shot(fmt::format("{}/{}-{}.png", folder, language, name)); };

  driver.Wait(0.3F);
  shot("title");
  driver.Boot();
  shot("field");
  GlobalGameTip::ShowCoinNotEnoughTip();
  driver.Wait(0.8F);
  shot("toast");
  driver.Wait(2);
  driver.Open("UI/SettingPop");
  driver.Wait(0.5F);
  shot("settings");
  driver.Tap("language");
  shot("languages");
  driver.Tap("CloseBtn");
  driver.Open("UI/Map");
  driver.Wait(0.5F);
  shot("map");
  driver.Tap("backBtn");
  driver.Open("UI/VoctoryPanel");
  driver.Wait(3.5F);
  shot("victory");
  driver.Tap("receiveBtn");
  driver.Open("UI/DefectPanel");
  driver.Wait(3.5F);
  shot("defeat");
  driver.Tap("receiveBtn");
  driver.Wait(2.5F);
  driver.Back();
  driver.Wait(0.5F);
  shot("quit");
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: inkfront-tour FOLDER\n");
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    for (const char* language : {"en", "zh-Hans", "ru"}) ink::Tour(argv[1], language);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

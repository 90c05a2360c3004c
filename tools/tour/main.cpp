// Plays the game off screen and writes a picture of everything that there is to see.
#include <filesystem>

#include "core/widgets/global_game_tip.h"
#include "driver/driver.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "tour/contact_sheet.h"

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
  driver.Back();
  driver.Wait(0.5F);
  shot("quit");
}

/// Every model side by side, drawn while a run is up for the fonts and resources.
void ContactSheet(const std::string& folder) {
  Driver driver({});
  Log::PrintToConsole(false);
  SaveContactSheet(folder + "/models.png");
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
    ink::ContactSheet(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

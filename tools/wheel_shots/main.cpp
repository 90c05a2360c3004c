// Pictures the lucky wheel before, during and after a spin, its reveals and remove mode near its end, on a common and
// a tall screen: inkfront-wheel-shots FOLDER [LANGUAGE...].
#include <fmt/format.h>

#include <filesystem>

#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"
#include "platform/storage/key_value_store.h"
#include "store/wheel/lucky_spin_panel.h"
#include "store/wheel/lucky_spin_reveal.h"

namespace ink {
namespace {

// Each language and screen size gets a Driver of its own, which boots the game, sets the level and
// balances, and taps through one spin. The later pictures open their panels directly under the
// main canvas, so they need the boot to have come first. Panels and stored values carry over from
// one picture to the next within a run, so the order of the steps in Shoot matters.
constexpr int kLevel = 12;
constexpr float kOpen = 0.6F;
constexpr float kMidSpin = 1.4F;
// Counted from the "during" picture, so the reveal is pictured 1.4 + 6.5 = 7.9 seconds after the
// tap that starts the spin.
constexpr float kSpinEnd = 6.5F;
constexpr float kRevealEnd = 1.4F;
/// The card's back as it springs up, before it turns.
constexpr float kRevealBack = 0.12F;

LuckySpinPanel& OpenWheel(bool removeMode) {
  auto& page = Make<LuckySpinPanel>("UI/LuckSpinPanel", &MainCanvas::Instance()->GetNode());
  page.enableRemoveMode = removeMode;
  return page;
}

void Shoot(const std::string& folder, const char* language, IVec2 size) {
  Driver driver({.launch = {.size = size, .language = LanguageFromTag(language)}, .draws = true});
  Driver::FinishLessons();
  Log::PrintToConsole(false);
  const auto shot = [&](const char* name) {
    driver.Shot(fmt::format("{}/wheel-{}-{}x{}-{}.png", folder, language, size.x, size.y, name));
  };
  KeyValueStore& store = KeyValueStore::Instance();
  driver.Boot();
  GameData::SetCurrentLevel(kLevel);
  GameData::SetDiam(60);
  GameData::SetCoin(2450);
  MainCanvas::Instance()->UpdateUI();
  driver.Wait(0.2F);
  driver.Tap("luckySpinBtn");
  driver.Wait(kOpen);
  shot("before");
  driver.Tap("freeBtn");
  driver.Wait(kMidSpin);
  shot("during");
  driver.Wait(kSpinEnd);
  shot("reveal");
  driver.Tap("closeBtn");
  driver.Wait(0.5F);
  shot("after");
  // Set before the wheel is made again, so that the "short" picture shows a panel opened with this
  // balance.
  GameData::SetDiam(5);
  driver.Tap("closeBtn");
  driver.Wait(0.3F);
  OpenWheel(false);
  driver.Wait(kOpen);
  shot("short");

  // Takes two pictures of one opening: "card" gives "card-back" at 0.12 seconds and "card" after a
  // further 1.28, at 1.4 in all.
  const auto reveal = [&](const char* name, auto open) {
    open();
    driver.Wait(kRevealBack);
    shot(fmt::format("{}-back", name).c_str());
    driver.Wait(kRevealEnd - kRevealBack);
    shot(name);
    // The wheel beneath has a closeBtn too, so the parent check picks out the reveal's. Destroying
    // the reveal takes its button along, hence the break before the list is used again.
    for (Node* each : Driver::FindAll("closeBtn")) {
      if (each->GetInParents<LuckySpinReveal>() != nullptr) {
        each->GetInParents<LuckySpinReveal>()->GetNode().DestroyNow();
        break;
      }
    }
    driver.Frames(1);
  };
  reveal("card", [] {
    Make<LuckySpinGetCardPanel>("UI/LuckySpinGetCard", &MainCanvas::Instance()->GetNode()).card =
        *CardModel::Instance().GetCardById(1016);
  });
  reveal("coins", [] {
    Make<LuckSpinGetMoney>("UI/LuckySpinGetDiamAndGold", &MainCanvas::Instance()->GetNode()).Init(1, 1500);
  });
  reveal("gems",
         [] { Make<LuckSpinGetMoney>("UI/LuckySpinGetDiamAndGold", &MainCanvas::Instance()->GetNode()).Init(2, 50); });
  // Clears the wheel left open since "short", which would otherwise lie under the remove mode
  // pictures.
  for (Node* each : Driver::FindAll("LuckSpinPanel")) each->DestroyNow();
  driver.Frames(1);

  for (const auto& [removed, name] :
       {std::pair{"-0-1-2-3-4-5-6-7-8", "remove-3"}, {"-0-1-2-3-4-5-6-7-8-9-10", "remove-1"}}) {
    // Stored before the panel opens. The lists hold nine and eleven indices, which leaves three
    // and one of twelve.
    store.SetString("RemovedIndex", removed);
    OpenWheel(true);
    driver.Wait(kOpen);
    shot(name);
    for (Node* each : Driver::FindAll("LuckSpinPanel")) each->DestroyNow();
    driver.Frames(1);
  }
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: inkfront-wheel-shots FOLDER [LANGUAGE...]\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  std::vector<const char*> languages;
  for (int i = 2; i < argc; ++i) languages.push_back(argv[i]);
  if (languages.empty()) languages = {"en", "de", "zh-Hans"};
  for (const char* language : languages) {
    for (const ink::IVec2& size : {ink::IVec2(750, 1334), ink::IVec2(720, 1600)}) ink::Shoot(folder, language, size);
  }
  return 0;
}

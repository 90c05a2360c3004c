#include "tour/draws_tour.h"

#include <fmt/format.h>

#include "battle_ui/main_canvas.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "home/draws/get_card_panel.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

/// A card of each rarity, from common to legendary.
constexpr int kByRarity[] = {1003, 1005, 1007, 1015};
/// Moments of the reveal, in seconds after the pop-up's first frame, and their names.
constexpr std::pair<float, const char*> kMoments[] = {{0.07F, "back"},  {0.2F, "half"},       {0.42F, "face"},
                                                      {0.62F, "burst"}, {1.1F, "burst-late"}, {2.6F, "rest"}};

GetCardPanel& OpenDraw(Enums::GetCardType type, int fixed, bool showFree) {
  auto& pop = Make<GetCardPanel>("UI/GetCardPanel", &MainCanvas::Instance()->GetNode());
  pop.getCardType = type;
  pop.showFree = showFree;
  if (fixed > 0) {
    const CardVO* card = CardModel::Instance().GetCardById(fixed);
    pop.totleCard = *card;
  }
  return pop;
}

}  // namespace

void TourDraws(const std::string& folder, const char* language) {
  for (const IVec2& size : {IVec2(750, 1334), IVec2(720, 1600)}) {
    Driver driver({.launch = {.size = size, .language = LanguageFromTag(language)}, .draws = true});
    Driver::FinishLessons();
    Log::PrintToConsole(false);
    const auto shot = [&](const std::string& name) {
      driver.Shot(fmt::format("{}/draws-{}-{}x{}-{}.png", folder, language, size.x, size.y, name));
    };
    driver.Boot();
    for (int rarity = 0; rarity < 4; ++rarity) {
      GetCardPanel& pop = OpenDraw(Enums::GetCardType::Buy, kByRarity[rarity], rarity == 0);
      driver.Frames(1);
      float at = 0;
      for (const auto& [moment, name] : kMoments) {
        // Only the common card is pictured at every moment; the others from the face on.
        if (rarity > 0 && moment < 0.4F) continue;
        driver.Wait(moment - at);
        at = moment;
        shot(fmt::format("r{}-{}", rarity, name));
      }
      pop.CloseClick();
      driver.Wait(0.3F);
    }
    OpenDraw(Enums::GetCardType::heroPool, 0, false);
    driver.Wait(0.8F);
    shot("commander");
    driver.Tap("closeBtn");
    driver.Wait(0.3F);
    OpenDraw(Enums::GetCardType::MaxTreasure, 0, false);
    driver.Wait(0.8F);
    shot("prime-1");
    driver.Tap("closeBtn");
    driver.Wait(0.8F);
    shot("prime-2");
    driver.Tap("closeBtn");
    driver.Tap("closeBtn");
    driver.Wait(0.3F);
  }
}

}  // namespace ink

/*
 * Walks the card-draw pop-ups through a scripted run and takes a screenshot at chosen moments.
 * OpenDraw and OpenPack create a pop-up on the main canvas and fill in its fields, and TourDraws
 * then steps the driver, shoots and closes it. The whole script runs once for each of two screen
 * sizes, with a new Driver each time. The steps share one running game, so each pop-up is closed
 * before the next one opens, and the save data set along the way affects what follows.
 */
#include "tour/draws_tour.h"

#include <fmt/format.h>

#include "battle_ui/main_canvas.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "home/draws/get_card_panel.h"
#include "home/draws/mall_show_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

/// A card of each rarity, from common to legendary.
constexpr int kByRarity[] = {1003, 1005, 1007, 1015};
constexpr int kLateLevel = 40;
/// Moments of the reveal, in seconds after the pop-up's first frame, and their names.
constexpr std::pair<float, const char*> kMoments[] = {{0.07F, "back"},  {0.2F, "half"},       {0.42F, "face"},
                                                      {0.62F, "burst"}, {1.1F, "burst-late"}, {2.6F, "rest"}};

// A `fixed` id above zero puts that card into the pop-up, and it must be one that CardModel knows.
// Zero leaves the pop-up's card as it was made. No frame passes between Make and the return, so
// the fields are set before the caller's first step.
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

// The defaults stand for whatever a call doesn't name, so `{.unke = 3}` still passes a grounpCount
// of 1.
struct Items {
  int ads = 0;
  int unke = 0;
  int doubleCoin = 0;
  int Allcard = 0;
  int grounpCount = 1;
};

// The fields go in before InitData, so that they already hold these values when it runs.
void OpenPack(int mode, const Items& items) {
  auto& pop = Make<MallShowPanel>("UI/MallShowPanel", &MainCanvas::Instance()->GetNode());
  pop.ads = items.ads;
  pop.unke = items.unke;
  pop.doubleCoin = items.doubleCoin;
  pop.Allcard = items.Allcard;
  pop.grounpCount = items.grounpCount;
  pop.InitData(mode);
}

}  // namespace

void TourDraws(const std::string& folder, const char* language) {
  for (const IVec2& size : {IVec2(750, 1334), IVec2(720, 1600)}) {
    Driver driver({.launch = {.size = size, .language = LanguageFromTag(language)}, .draws = true});
    Driver::FinishLessons();
    Log::PrintToConsole(false);
    // Names carry language, size and step, as in "draws-en-750x1334-r0-back.png", so the two sizes
    // don't overwrite each other. One size makes 32 pictures, 24 of them from the four reveals.
    const auto shot = [&](const std::string& name) {
      driver.Shot(fmt::format("{}/draws-{}-{}x{}-{}.png", folder, language, size.x, size.y, name));
    };
    driver.Boot();
    // The card lesson's first draw: its end points at the close button.
    GuideData::SetGuideMall(0);
    OpenDraw(Enums::GetCardType::Buy, 0, false);
    driver.Wait(1.5F);
    shot("lesson");
    GameData::SetBattleCard(1, 1001);  // so that the lesson stops here rather than go on to the collection
    driver.Tap("closeBtn");
    driver.Wait(0.3F);
    // Clears the lesson's mask if closing the pop-up left one up. The lessons are then marked
    // finished again, because SetGuideMall(0) had set this one back.
    if (GuideController::HaveGuideMask()) GuideController::Instance().ClearGuide();
    Driver::FinishLessons();
    for (int rarity = 0; rarity < 4; ++rarity) {
      GetCardPanel& pop = OpenDraw(Enums::GetCardType::Buy, kByRarity[rarity], rarity == 0);
      // One frame first, because the times in kMoments count from the pop-up's first frame.
      driver.Frames(1);
      float at = 0;
      for (const auto& [moment, name] : kMoments) {
        // The times are totals, so only the difference is waited: 0.07, then 0.13, then 0.22
        // seconds.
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
    // This draw takes three taps on the close button where the others take one, and the second
    // picture comes after the first tap.
    OpenDraw(Enums::GetCardType::MaxTreasure, 0, false);
    driver.Wait(0.8F);
    shot("prime-1");
    driver.Tap("closeBtn");
    driver.Wait(0.8F);
    shot("prime-2");
    driver.Tap("closeBtn");
    driver.Tap("closeBtn");
    driver.Wait(0.3F);

    GameData::SetCurrentLevel(kLateLevel);  // every card of the pack is within reach
    OpenPack(MallShowPanel::kCardPage, {});
    driver.Frames(1);
    driver.Wait(0.2F);
    shot("pack-half");
    driver.Wait(1);
    shot("pack");
    driver.Tap("closeBtn");
    driver.Wait(0.3F);
    OpenPack(MallShowPanel::kItemPage, {.unke = 3});
    driver.Wait(0.6F);
    shot("items-one");
    driver.Tap("closeBtn");
    // Sets every count but ads, and a grounpCount of 0 in place of the default 1.
    OpenPack(MallShowPanel::kItemPage, {.unke = 3, .doubleCoin = 5, .Allcard = 1, .grounpCount = 0});
    driver.Wait(0.6F);
    shot("items-ultimate");
    driver.Tap("closeBtn");
    driver.Wait(0.3F);
  }
}

}  // namespace ink

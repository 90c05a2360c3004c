/*
 * Turns a lesson's saved counter into the one hint that belongs to that value, and does nothing
 * for a value without a case. Some steps move the counter on themselves right after pointing at a
 * button; the others leave it alone, so asking again at the same value shows the same hint. Where
 * a lesson has a closing case, it clears the overlay first and then stores the value that ends the
 * lesson.
 */
#include "home/guide/guide_process.h"

#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/guide/guide_mask.h"
#include "home/home_ui.h"

namespace ink {
namespace {

// Needs the main canvas and its home screen to exist, since neither is checked here.
HomeUI& Home() { return *MainCanvas::Instance()->homeUI; }

std::string Words(std::string_view key) { return LocalizationControl::Instance().GetString(key); }

}  // namespace

void GuideProcess::CountProcess() {
  switch (GuideData::GuideCount()) {
    case 0:
      Home().GuideFightButton();
      break;
    case 1:
      GetNode().Require<GuideController>().guideMask->ShowDrag();
      break;
    case 2:
      GetNode().Require<GuideController>().ClearGuide();
      GuideData::SetGuideCount(GuideData::kDone);
      break;
    default:
      break;
  }
}

void GuideProcess::MallProcess() {
  switch (GuideData::GuideMall()) {
    case 0:
      Home().GuideBuyButton(Words("ui_guide_drawcard"));
      break;
    case 2:
      Home().GuideCardButton();
      break;
    case 8:
      GetNode().Require<GuideController>().ClearGuide();
      GuideData::SetGuideMall(GuideData::kDone);
      break;
    default:
      break;
  }
}

void GuideProcess::UpgradeProcess() {
  switch (GuideData::GuideUpgrade()) {
    case 1:
      Home().GuideCardButton();
      break;
    case 6:
      GetNode().Require<GuideController>().ClearGuide();
      GuideData::SetGuideUpgrade(GuideData::kDone);
      break;
    default:
      break;
  }
}

void GuideProcess::HeroProcess() {
  switch (GuideData::GuideHero()) {
    case 0:
      Home().GuideCardButton();
      // Moved on at once, so asking again at 1 to 4 shows nothing; HeroPopup takes the counter
      // from 3 to 4 when it opens.
      GuideData::SetGuideHero(1);
      break;
    case 5:
      GetNode().Require<GuideController>().ClearGuide();
      GuideData::SetGuideHero(6);
      break;
    default:
      break;
  }
}

void GuideProcess::StoreProcess() {
  if (GuideData::GuideStore() != 0) return;
  Home().GuideMallButton();
  // Any value but 0 returns at the top, so this hint is given once.
  GuideData::SetGuideStore(1);
}

void GuideProcess::EventProcess() {
  switch (GuideData::GuideEvent()) {
    case 0:
      Home().GuideEventButton(Words("ui_guide_challenge"));
      // HomeUI::EventClick looks for this 1 to start the event page's own guide; the next call
      // here at 1 ends the lesson.
      GuideData::SetGuideEvent(1);
      break;
    case 1:
      GetNode().Require<GuideController>().ClearGuide();
      GuideData::SetGuideEvent(GuideData::kDone);
      break;
    default:
      break;
  }
}

void GuideProcess::PassProcess() {
  switch (GuideData::GuidePass()) {
    case 0:
      Home().GuidePassButton();
      // HomeUI::AddTaskClick looks for this 1 in the same way.
      GuideData::SetGuidePass(1);
      break;
    case 1:
      GetNode().Require<GuideController>().ClearGuide();
      GuideData::SetGuidePass(GuideData::kDone);
      break;
    default:
      break;
  }
}

}  // namespace ink

// Where the tutorial points on the home screen: a focus, or the words of a lesson beside the button.
#include "home/guide/guide_controller.h"
#include "home/home_ui.h"
#include "platform/ui/button.h"
#include "sdk/ab_test.h"

namespace ink {
namespace {

constexpr Vec3 kNoOffset{0, 0, 0};
/// World units from the button to the middle of its words: above it, or left of a button at the screen's edge.
constexpr Vec3 kWordsAbove{0, 1, 0};
constexpr Vec3 kWordsLeft{-2, 0, 0};

Node& FightButton(const HomeUI& home) {
  return ABTest::FixedConfig().bigMap != 0 ? home.mapBtn->GetNode() : home.fightStart->GetNode();
}

}  // namespace

void HomeUI::GuideFightButton() { GuideController::Instance().GuideClick(FightButton(*this), kNoOffset); }

void HomeUI::GuideFightButton(const std::string& content) {
  GuideController::Instance().GuideDialog(FightButton(*this), content, kNoOffset, kWordsAbove);
}

void HomeUI::GuideBuyButton(const std::string& content) {
  GuideController::Instance().GuideDialog(buyCards->GetNode(), content, kNoOffset, kWordsAbove);
}

void HomeUI::GuideCardButton() { GuideController::Instance().GuideClick(tRoopButton->GetNode(), kNoOffset); }

void HomeUI::GuideMallButton() { GuideController::Instance().GuideClick(StoreButton->GetNode(), kNoOffset); }

void HomeUI::GuideEventButton(const std::string& content) {
  GuideController::Instance().GuideDialog(eventButton->GetNode(), content, kNoOffset, kWordsLeft);
}

void HomeUI::GuidePassButton() { GuideController::Instance().GuideClick(battlePassBtn->GetNode(), kNoOffset); }

}  // namespace ink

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

Ref<Button> FightButton(const HomeUI& home) {
  return ABTest::FixedConfig().bigMap != 0 ? home.mapBtn : home.fightStart;
}

// A lesson waits for a button that the screen does not show.
void Focus(const Ref<Button>& button) {
  if (button) GuideController::Instance().GuideClick(button->GetNode(), kNoOffset);
}

void Dialog(const Ref<Button>& button, const std::string& content, Vec3 offset) {
  if (button) GuideController::Instance().GuideDialog(button->GetNode(), content, kNoOffset, offset);
}

}  // namespace

void HomeUI::GuideFightButton() { Focus(FightButton(*this)); }
void HomeUI::GuideFightButton(const std::string& content) { Dialog(FightButton(*this), content, kWordsAbove); }
void HomeUI::GuideBuyButton(const std::string& content) { Dialog(buyCards, content, kWordsAbove); }
void HomeUI::GuideCardButton() { Focus(tRoopButton); }
void HomeUI::GuideMallButton() { Focus(StoreButton); }
void HomeUI::GuideEventButton(const std::string& content) { Dialog(eventButton, content, kWordsLeft); }
void HomeUI::GuidePassButton() { Focus(battlePassBtn); }

}  // namespace ink

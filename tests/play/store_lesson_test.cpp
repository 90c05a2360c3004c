// The store lesson, by touch alone: from the win that opens the store to the lesson's card pack.
#include <gtest/gtest.h>

#include "data/save/game_data.h"
#include "driver/fight_player.h"
#include "home/draws/get_card_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "store/mall/store_ui.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr float kLongestFight = 240;

class StoreLesson : public PlayTest {
 protected:
  /// Presses the one control that the lesson's overlay points at; answers its path.
  std::string PressTheFocus() {
    const Ref<Node> focused = GuideController::Instance().srcUI;
    EXPECT_TRUE(focused) << "an overlay with nothing to press";
    if (!focused) return "";
    Node* press = PressableWithin(*focused);
    EXPECT_NE(press, nullptr) << focused->Path() << " cannot be pressed through the overlay";
    if (press == nullptr) return "";
    const std::string path = press->Path();
    driver.Tap(path);
    return path;
  }
};

TEST_F(StoreLesson, TheWinAtLevelFourLeadsIntoTheStoreAndItsGemCardPack) {
  GuideData::SetGuideStore(0);
  GameData::SetCurrentLevel(4);
  GameData::SetTotalLevel(4);
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Until("FightUI/backBtn");
  ASSERT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
  const int gems = GameData::Diam();
  driver.Tap(driver.Until("receiveBtn").Path());
  for (int frame = 0; !GuideController::HaveGuideMask() || !GuideController::Instance().srcUI; ++frame) {
    ASSERT_LT(frame, 30 * 60) << "the lesson does not start on the home screen";
    for (Node* button : Driver::FindAll("continueBtn")) {
      if (Driver::PressPoint(*button)) driver.Tap(button->Path());
    }
    driver.Frames(1);
  }
  driver.Wait(1);
  EXPECT_EQ(GuideData::GuideStore(), 1);
  EXPECT_EQ(GameData::Diam() - gems, 20);

  // The store button opens the page, which points at its gem card pack and holds still.
  EXPECT_EQ(PressTheFocus(), "/Canvas/HomeUI/StoreButton");
  driver.Wait(0.5F);
  ASSERT_EQ(Driver::FindAll("MallPage").size(), 1U);
  StoreUI& page = Driver::FindAll("MallPage")[0]->Require<StoreUI>();
  EXPECT_EQ(GuideData::GuideStore(), 2);
  EXPECT_FALSE(page.scroll->IsEnabled());
  EXPECT_EQ(GuideController::Instance().srcUI.Get(), &page.normalCardPackBtn->GetNode());

  // The first gem card pack is free, gives the lesson's card and ends the lesson; the page scrolls again.
  const int held =
      GameData::GetCardLevel(GetCardPanel::kStoreLessonCard) + GameData::GetCardCount(GetCardPanel::kStoreLessonCard);
  EXPECT_NE(PressTheFocus(), "");
  driver.Frames(2);
  EXPECT_EQ(GuideData::GuideStore(), GuideData::kDone);
  EXPECT_FALSE(GuideController::HaveGuideMask());
  EXPECT_TRUE(page.scroll->IsEnabled());
  EXPECT_EQ(GameData::Diam() - gems, 20) << "the lesson's pack costs nothing";
  EXPECT_EQ(
      GameData::GetCardLevel(GetCardPanel::kStoreLessonCard) + GameData::GetCardCount(GetCardPanel::kStoreLessonCard),
      held + 1);
  driver.Wait(1);
  driver.Tap("GetCardPanel/closeBtn");
  driver.Tap("MallPage/topBox/CloseBtn");
  EXPECT_TRUE(Driver::FindAll("MallPage").empty());
}

}  // namespace
}  // namespace ink

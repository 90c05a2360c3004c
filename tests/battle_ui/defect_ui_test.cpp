/*
 * Ends a level as lost, opens the result panel and compares what it shows with what reaches the
 * save. The fixture waits out the panel's block time before a test clicks. Each test ends the
 * level first, then measures the payout as a difference in coins.
 */
#include "battle_ui/defect_ui.h"

#include <string>

#include "battle_ui/results_test.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

class DefeatTest : public ResultTest {
 protected:
  DefectUI& Open() {
    DefectUI& ui = driver.Open("UI/DefectPanel").Require<DefectUI>();
    screen = ui;
    driver.Wait(DefectUI::kBlockTime + 0.1F);
    return ui;
  }

  // Turns false once the panel is destroyed, which is how the tests see it close.
  Ref<DefectUI> screen;
};

TEST_F(DefeatTest, ALostLevelConsolesWithItsOwnCoinsAndALostEventWithWhatItDropped) {
  // Level 4 pays 78; what the fight earned counts only in the event.
  const struct {
    bool event;
    float fightCoins;
    // The event's 33.9 is cut to 33, while the 55.5 of a plain level is ignored.
    int paid;
  } cases[] = {{false, 0, 78}, {false, 55.5F, 78}, {true, 33.9F, 33}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fightCoins);
    EndedLevel(4, each.fightCoins, VideoMode::None);
    FightManager::Instance().isFightEvent = each.event;
    DefectUI& ui = Open();
    EXPECT_EQ(ui.coinText->text, std::to_string(each.paid));
    const int coins = GameData::Coin();
    ui.ReceiveClick();
    // A second click before the panel goes must not pay again.
    ui.ReceiveClick();
    driver.Frames(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(GameData::Coin() - coins, each.paid);
    EXPECT_EQ(GameData::CurrentLevel(), 4);
    EXPECT_EQ(GameData::TotalLevel(), 4);
  }
}

TEST_F(DefeatTest, AMultiplierWithAFractionIsShownAsItIsAndPaidCutToAWholeNumber) {
  EndedLevel(4, 0, VideoMode::None);
  StoreData::SetDoubleCoinCount(1);
  DefectUI& ui = Open();
  ui.luckySlider->items.front().rewardTimes = 2.5F;
  StopArrowOn(*ui.luckySlider, 2.5F);
  driver.Frames(1);
  EXPECT_EQ(ui.rewardText->text, "x2.5");
  // The factor is cut before multiplying: 2 * 78 = 156, where 2.5 * 78 would give 195.
  EXPECT_EQ(ui.voidCoinText->text, "156");
  const int coins = GameData::Coin();
  driver.Tap("voideReceiveBtn");
  driver.Wait(DefectUI::kSliderDelay + 0.1F);
  EXPECT_FALSE(screen);
  EXPECT_EQ(GameData::Coin() - coins, 2 * 78);
  EXPECT_EQ(StoreData::DoubleCoinCount(), 0);
}

}  // namespace
}  // namespace ink

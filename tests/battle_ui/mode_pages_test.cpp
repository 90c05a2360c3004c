/*
 * Plays the bonus page and the event page from the home screen into their fights and checks the
 * save, the screens, the battlefield and the boss on the stage. A test writes level, state, tries
 * and clock to the save, opens the page with the real buttons, and then looks at what its choice
 * left behind. The cases share one canvas and one save, so LeaveFight and the writes at the start
 * of each case clear away what the last one did.
 */
#include <fmt/format.h>

#include <string>

#include "battle/field/scene_arrangement_box.h"
#include "battle/fight_manager.h"
#include "battle_ui/bouns_page.h"
#include "battle_ui/event_page.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_map.h"
#include "core/game_timer.h"
#include "core/widgets/global_game_tip.h"
#include "data/global_model.h"
#include "data/levels/enemy_models.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "home/model_show_point.h"
#include "platform/publisher/local_publisher.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

using enum LocalPublisher::VideoMode;

/// Level 8 offers the first bonus level.
constexpr int kBonusLevel = 8;
constexpr int kBonusId = 1;

class ModePagesTest : public BattleUiTest {
 protected:
  /// Back on the home screen, with no fight running and no toast left.
  void LeaveFight() {
    // The reinforcements' offer that opens a fight would have to be answered before the back button.
    for (Node* offer : Driver::FindAll("SupportPop")) offer->Destroy();
    for (Node* toast : Driver::FindAll("GlobalGameTip")) toast->Destroy();
    // Asked only while the fight's interface is up; the frames after it let the destroyed nodes go
    // before the next search.
    if (canvas.fightUI->IsActive()) canvas.fightUI->Back(true);
    driver.Frames(2);
  }

  void Videos(LocalPublisher::VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }

  /// The name of the battlefield's map, or "" when the field is bare.
  static std::string Map() {
    for (const Node* map : SceneArrangementBox::Instance()->GetNode().Children()) {
      // A map being replaced can still be a child for a while, so doomed ones are skipped and the
      // name is that of the map that stays.
      if (!map->IsDoomed()) return map->Name();
    }
    return "";
  }

  static bool Toasted() { return !Driver::FindAll("GlobalGameTip").empty(); }

  FightManager& fight = FightManager::Instance();
  ModelShowPoint& stage = *ModelShowPoint::Instance();
};

TEST_F(ModePagesTest, TheBonusPageShowsTheBossAndStartsTheFightThatWasChosen) {
  const struct {
    const char* name;
    LocalPublisher::VideoMode videos;
    const char* button;
    // The bonus state afterwards: 1 when its fight was entered, -1 when it was declined, 0 when
    // nothing was decided.
    int state;
    bool bonusFight;
    bool normalFight;
  } cases[] = {
      {"a video watched", Watch, "fightBtn", 1, true, false},
      {"a video refused", Fail, "fightBtn", 0, false, false},
      {"declined", Watch, "noBtn", -1, false, true},
  };
  const BonusLevelVO& row = *BonusLevelModel::Instance().GetBonusLevelById(kBonusId);
  // The boss's name is looked up through the level's row, so the test follows the tables instead
  // of repeating their contents.
  const std::string boss = BonusMonsterModel::Instance().GetBonusMonsterById(row.BonusLevelMonster)->ModelName;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    LeaveFight();
    GameData::SetCurrentLevel(kBonusLevel);
    GameData::SetTotalLevel(kBonusLevel);
    // Opens the offer again, which the first case has marked as taken.
    GameData::SetBonusState(kBonusId, 0);
    Videos(each.videos);
    driver.Tap("mapBtn");
    // With a bonus level still open, the map's start button leads to this page instead of straight
    // into the level.
    driver.Tap("startBtn");
    driver.Frames(2);
    const std::vector<Node*> pages = Driver::FindAll("BounsPage");
    ASSERT_EQ(pages.size(), 1);
    const Ref<BounsPage> page = pages.front()->Require<BounsPage>();
    EXPECT_EQ(page->diamText->text, "X" + std::to_string(row.BonusLevelGems));
    EXPECT_EQ(page->coinText->text, "X" + std::to_string(row.BonusLevelCoin));
    // Exactly one model may stand there, so the boss of the case before must have left the stage.
    ASSERT_EQ(stage.GetNode().ChildCount(), 1);
    EXPECT_EQ(stage.GetNode().Child(0).Name(), boss);
    EXPECT_TRUE(stage.modelCam->IsActive());

    driver.Tap(each.button);
    driver.Wait(0.3F);
    EXPECT_EQ(GameData::GetBonusState(kBonusId), each.state);
    // After a refused video the page stays and a toast appears, so the player can choose again.
    // Either real choice closes the page.
    EXPECT_EQ(bool(page), each.state == 0);
    EXPECT_EQ(Toasted(), each.state == 0);
    if (each.state != 0) {
      EXPECT_EQ(fight.isFightBouns, each.bonusFight);
    }
    EXPECT_EQ(canvas.homeUI->IsActive(), each.state == 0);
    EXPECT_EQ(canvas.fightUI->IsActive(), each.state != 0);
    if (each.bonusFight) {
      EXPECT_EQ(fight.bonusLevelId, kBonusId);
      EXPECT_EQ(Map(), "bossscene");
      EXPECT_FALSE(canvas.fightUI->backBtn->IsActive());
    }
    // This case runs after a bonus fight, which hid the back button, so it also shows that a
    // normal fight brings the button back.
    if (each.normalFight) {
      EXPECT_TRUE(fight.IsNormalFight());
      EXPECT_GT(fight.waveMaxCount, 0);
      EXPECT_TRUE(canvas.fightUI->backBtn->IsActive());
    }
    // The boss leaves the stage with the page.
    EXPECT_EQ(stage.modelCam->IsActive(), each.state == 0);
    // Only the refused video leaves the page open; it would be found beside the next case's page.
    if (page) page->GetNode().Destroy();
  }
}

TEST_F(ModePagesTest, APageOffersTheBonusLevelItsOpenerFoundAndStartsTheLevelWhenThereIsNone) {
  constexpr int kPlainLevel = 3;
  // The level must have no bonus level of its own, or the page could find one by itself and the
  // test would prove nothing.
  ASSERT_EQ(LevelsModel::Instance().GetLevelsById(kPlainLevel)->BonusLevelID, -1);
  GameData::SetCurrentLevel(kPlainLevel);
  GameData::SetTotalLevel(kPlainLevel);
  GameData::SetBonusState(kBonusId, 0);

  // Above the table's last level each lookup draws another row, so the page keeps to what its opener found.
  constexpr int kOffered = 2;
  const BonusLevelVO& offered = *BonusLevelModel::Instance().GetBonusLevelById(kOffered);
  // The offer is 2 while the current level has none, so the 2 can only come from the opener.
  BounsPage& page = BounsPage::Open(kOffered);
  driver.Frames(2);
  EXPECT_EQ(page._BonusLevel.BonusLevelID, kOffered);
  EXPECT_EQ(page.coinText->text, fmt::format("X{}", offered.BonusLevelCoin));
  page.NoClick();
  // Declining is saved under the offered level's id, not under what the current level would give.
  EXPECT_EQ(GameData::GetBonusState(kOffered), -1);
  LeaveFight();
  driver.Frames(12);  // the boss leaves the stage

  // A page that is given no offer looks the level up, and one that finds no bonus level starts the level's fight.
  Template::Load("UI/BounsPage").Make(&canvas.GetNode());
  driver.Frames(2);
  // The page has removed itself without being tapped.
  EXPECT_TRUE(Driver::FindAll("BounsPage").empty());
  EXPECT_TRUE(canvas.fightUI->IsActive());
  EXPECT_TRUE(fight.IsNormalFight());
  EXPECT_GT(fight.waveMaxCount, 0);
  EXPECT_FALSE(stage.modelCam->IsActive());
  // Bonus level 1 was never offered here, so its state must be untouched.
  EXPECT_EQ(GameData::GetBonusState(kBonusId), 0);
  LeaveFight();
}

TEST_F(ModePagesTest, TheEventOpensAfterTheFirstChapterAndItsButtonShowsBeforeThat) {
  // The button appears from level 9 on, but the red dot also needs an open event and at least one
  // try: at level 21 it is off with 0 tries and on with 1.
  const struct {
    int level;
    int tries;
    bool button;
    bool dot;
  } homes[] = {
      {8, 3, false, false}, {9, 3, true, false}, {20, 3, true, false}, {21, 0, true, false}, {21, 1, true, true}};
  for (const auto& each : homes) {
    SCOPED_TRACE(testing::Message() << each.level << ", " << each.tries);
    GameData::SetCurrentLevel(each.level);
    GameData::SetEventCount(each.tries);
    canvas.homeUI->UpdateUI();
    EXPECT_EQ(canvas.homeUI->eventButton->IsActive(), each.button);
    EXPECT_EQ(canvas.homeUI->eventRed->IsActive(), each.dot);
  }

  // The last locked level and the first open one. Both show the page, but the locked one has its
  // mask up and a grey button.
  for (const int level : {20, 21}) {
    SCOPED_TRACE(level);
    const bool open = level > EventPage::kLockedUpTo;
    GameData::SetCurrentLevel(level);
    GameData::SetEventCount(2);
    // Set ahead of now, so that opening the page cannot refill the stock and the two tries stay
    // comparable.
    GameData::SetReEventTime(GameTimer::From1970Timestamp() + 100);
    canvas.homeUI->UpdateUI();
    driver.Tap("eventButton");
    driver.Frames(2);
    const Ref<EventPage> page = Driver::FindAll("EventPage").front()->Require<EventPage>();
    EXPECT_EQ(page->eventMask->IsActive(), !open);
    EXPECT_EQ(page->fightBtn->GetNode().Require<Image>().sprite.Path(),
              page->atlas.Get(open ? "button_green" : "button_grayS").Path());
    if (open) {
      page->GetNode().Destroy();
      continue;
    }
    // On a locked page the tap does nothing: no try is spent, no fight starts and the page stays.
    driver.Tap("fightBtn");
    driver.Frames(2);
    EXPECT_TRUE(page);
    EXPECT_EQ(GameData::EventCount(), 2);
    EXPECT_FALSE(canvas.fightUI->IsActive());
    driver.Tap("backBtn");
    driver.Frames(2);
    EXPECT_FALSE(page);
    EXPECT_TRUE(canvas.homeUI->IsActive());
  }
}

TEST_F(ModePagesTest, ATryTakesFromTheStockWhichRefillsOnlyOnceItsClockHasRunOut) {
  const int stock = GloBalModel::Int(Enums::GlobalNum::Event1FreeTimes);
  const int recovery = GloBalModel::Int(Enums::GlobalNum::Event1Recovery);
  constexpr int kUnset = -1;
  const struct {
    const char* name;
    int tries;
    // Zero or less means that the clock has run out, which refills the stock as the page opens.
    int refillIn;  // seconds from now
    int shown;     // the stock that the page shows as it opens
    // In the third case 1 try is refilled to 3 and the fight takes one, which leaves 2 and starts
    // a new clock.
    int triesAfter;
    int refillInAfter;  // kUnset: now + the recovery time
  } cases[] = {
      {"the first try from a full stock starts the clock", 3, -10, 3, 2, kUnset},
      {"a later try leaves the clock", 2, 500, 2, 1, 500},
      {"the clock ran out: a full stock again", 1, 0, 3, 2, kUnset},
      {"an empty stock only tells when it refills", 0, 500, 0, 0, 500},
  };
  // The cases and the "/3" below are written for a stock of three, so another value in the table
  // stops the test here.
  ASSERT_EQ(stock, 3);
  GameData::SetCurrentLevel(25);
  canvas.homeUI->UpdateUI();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    LeaveFight();
    // Read once per case, so that the saved clock and the expected one count from the same moment.
    const int now = GameTimer::From1970Timestamp();
    GameData::SetEventCount(each.tries);
    GameData::SetReEventTime(now + each.refillIn);
    driver.Tap("eventButton");
    driver.Frames(2);
    const Ref<EventPage> page = Driver::FindAll("EventPage").front()->Require<EventPage>();
    EXPECT_EQ(page->countText->text, "(" + std::to_string(each.shown) + "/3)");
    EXPECT_EQ(page->TimeBox->IsActive(), each.refillIn > 0);
    // Kept before the tap, because the toast for an empty stock must repeat this very text.
    const std::string clock = page->timeText->text;

    driver.Tap("fightBtn");
    driver.Wait(0.3F);
    EXPECT_EQ(GameData::EventCount(), each.triesAfter);
    EXPECT_EQ(GameData::ReEventTime(), now + (each.refillInAfter == kUnset ? recovery : each.refillInAfter));
    // A fight took place exactly when the tap used up a try: 2 < 3 in the first case, but not 0 <
    // 0 in the last.
    const bool fought = each.triesAfter < each.shown;
    EXPECT_EQ(canvas.fightUI->IsActive(), fought);
    EXPECT_EQ(bool(page), !fought);
    if (fought) {
      EXPECT_TRUE(fight.isFightEvent);
      EXPECT_EQ(Map(), "hive");
      EXPECT_FALSE(canvas.homeUI->IsActive());
      EXPECT_FALSE(canvas.fightUI->backBtn->IsActive());
    } else {
      ASSERT_TRUE(Toasted());
      EXPECT_EQ(Driver::FindAll("GlobalGameTip").front()->Require<GlobalGameTip>().txtInfo->text, clock);
      // 500 seconds are 8 minutes and 20 seconds. The seconds are left out of the check, as they
      // may have run on a little.
      EXPECT_NE(clock.find("00:08:"), std::string::npos) << clock;
      page->GetNode().Destroy();
    }
  }
}

}  // namespace
}  // namespace ink

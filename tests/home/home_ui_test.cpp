/*
 * Checks what the home screen shows for a given saved state and what its buttons do with it. Most
 * tests walk a table: they write the level, coins, counters or video mode, have the screen
 * refreshed by a call or by a few frames, then look at the visible nodes or tap. Saved data and
 * toasts outlast a case, so the cases write their inputs anew, and Settle keeps an old toast from
 * being taken for a new one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/fight_manager.h"
#include "core/game_timer.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "data/save/saved_int.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clip.h"
#include "sdk/plugin_manager.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_models.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;

class HomeUiTest : public BattleUiTest {
 protected:
  // With None no video is on offer, with Watch one is offered and pays out, and with Fail the
  // press ends without the reward.
  void Videos(VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }
  // Asks for the hierarchy, so a node hidden through its parent counts as not shown.
  static bool Shown(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& part) {
    return part->GetNode().IsActiveInHierarchy();
  }
  static bool Toasted() { return !Driver::FindAll("GlobalGameTip").empty(); }
  /// Lets the toasts of the last case fade.
  void Settle() { driver.Wait(4); }

  HomeUI& home = *canvas.homeUI;
};

TEST_F(HomeUiTest, TheCardPackShowsItsPriceOrAFreeVideoAndLightsWhenItCanBeTaken) {
  // The price rises with the packs bought: 100 for the first, 125 for the second, as the next test
  // sees, and 200 for the fifth. Coins come before a video: with 4 bought and a video ready, 199
  // coins show the free offer and 200 show the price.
  const struct {
    int bought, coins;
    VideoMode videos;
    const char* price;  // nullptr: "free" shows in its place
    bool red;
    const char* sprite;
    // Lit when the pack can be had now: 100 coins against 100 are enough, 99 are not unless a
    // video is ready.
    bool dot;
  } cases[] = {
      {0, 100, VideoMode::None, "100", false, "Texture/goldcoinW", true},
      {0, 99, VideoMode::None, "100", true, "Texture/goldcoinW", false},
      {4, 199, VideoMode::None, "200", true, "Texture/goldcoinW", false},
      {4, 199, VideoMode::Watch, nullptr, false, "Texture/videoB", true},
      {4, 200, VideoMode::Watch, "200", false, "Texture/goldcoinW", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.bought << " packs, " << each.coins << " coins");
    GameData::SetBuyCount(each.bought);
    GameData::SetCoin(each.coins);
    Videos(each.videos);
    home.UpdateUI();
    EXPECT_EQ(home.adReady, each.videos != VideoMode::None);
    EXPECT_EQ(Shown(home.costText), each.price != nullptr);
    EXPECT_EQ(Shown(home.costFreeText), each.price == nullptr);
    if (each.price != nullptr) {
      EXPECT_EQ(home.costText->text, each.price);
    }
    // Checked in the free cases too, where the hidden price has to be white and not red.
    EXPECT_EQ(home.costText->color, each.red ? kRed : kWhite);
    EXPECT_EQ(home.costImage->sprite.Path(), each.sprite);
    EXPECT_EQ(Shown(home.buyRed), each.dot);
  }
}

TEST_F(HomeUiTest, TheCardPackIsPaidInCoinsOrByAVideoAndCostsNothingWhenNeitherComes) {
  const struct {
    const char* name;
    int coins;
    VideoMode videos;
    // Coins are used first: 100 coins with a video ready end at 0, while 99 coins with a video
    // stay at 99. If neither pays, nothing is drawn and a toast appears.
    bool drawn;
    int coinsLeft;
  } cases[] = {
      {"paid", 150, VideoMode::None, true, 50},          {"paid with a video ready", 100, VideoMode::Watch, true, 0},
      {"by video", 99, VideoMode::Watch, true, 99},      {"video not watched", 99, VideoMode::Fail, false, 99},
      {"too few coins", 99, VideoMode::None, false, 99},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Starts each case at the first pack's price of 100, since a draw in the case before has
    // raised the count.
    GameData::SetBuyCount(0);
    GameData::SetCoin(each.coins);
    Videos(each.videos);
    home.UpdateUI();
    // The task's progress adds up over the cases, so only the difference is compared.
    const int tasks = BattlePassData::GetTaskProgress(TaskID::buyCard);
    driver.Tap("buyCards");
    driver.Frames(2);

    EXPECT_EQ(GameData::Coin(), each.coinsLeft);
    EXPECT_EQ(GameData::BuyCount(), each.drawn ? 1 : 0);
    EXPECT_EQ(BattlePassData::GetTaskProgress(TaskID::buyCard) - tasks, each.drawn ? 1 : 0);
    EXPECT_EQ(Toasted(), !each.drawn);
    const std::vector<Node*> draws = Driver::FindAll("GetCardPanel");
    // Has to stop the test on a mismatch, because front() below needs a list that is not empty.
    ASSERT_EQ(draws.size(), each.drawn ? 1U : 0U);
    if (each.drawn) {
      const auto& draw = draws.front()->Require<GetCardPanel>();
      EXPECT_EQ(draw.getCardType, Enums::GetCardType::Buy);
      EXPECT_TRUE(draw.showFree);
      // The next pack is dearer, and the screen already says so.
      EXPECT_EQ(home.costText->text, "125");
      // Otherwise the next case would find this panel as well as its own.
      draws.front()->Destroy();
    }
    Settle();
  }
}

TEST_F(HomeUiTest, ButtonsOpenWithTheLevelsAndTheLockedStoreAndOffersSayWhy) {
  const struct {
    int level;
    // Goes into all four channels, so a locked store is both darker and more transparent, and its
    // icon with it.
    float storeShade;
    bool wheelIdleInk, pass, event;
  } cases[] = {
      {1, 0.6F, false, false, false},
      {4, 0.6F, false, true, false},
      {5, 1, true, true, false},
      {9, 1, true, true, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    GameData::SetCurrentLevel(each.level);
    home.UpdateUI();
    const Color shade(each.storeShade, each.storeShade, each.storeShade, each.storeShade);
    EXPECT_EQ(home.StoreButton->GetNode().Require<Image>().color, shade);
    EXPECT_EQ(home.StoreButton->GetNode().Child(0).Require<Image>().color, shade);
    EXPECT_EQ(Shown(home.luckySpinBtn), each.wheelIdleInk);
    EXPECT_EQ(Shown(home.IdleButton), each.wheelIdleInk);
    EXPECT_EQ(Shown(home.addInkButton), each.wheelIdleInk);
    EXPECT_EQ(Shown(home.battlePassBtn), each.pass);
    EXPECT_EQ(Shown(home.eventButton), each.event);

    // The store, the wheel, the idle button and the ink button open together at 5. Among these
    // levels the pass is there from 4 and the event only at 9.
    const bool locked = each.level < 5;
    driver.Tap("StoreButton");
    EXPECT_EQ(Toasted(), locked);
    EXPECT_EQ(Driver::FindAll("MallPage").size(), locked ? 0U : 1U);
    if (!locked) driver.Tap("MallPage/topBox/CloseBtn");
    Settle();
    // From the store's level on, the offers beside the balances open their pop-ups instead.
    const struct {
      // A plain function pointer is enough, as the lambdas capture nothing; the plus sign turns
      // each into one.
      void (*press)(HomeUI&);
      const char* popup;
    } offers[] = {{+[](HomeUI& ui) { ui.AddCoin(); }, "CurAddCoin"}, {+[](HomeUI& ui) { ui.AddDiam(); }, "CurAddDiam"}};
    for (const auto& offer : offers) {
      offer.press(home);
      driver.Frames(1);
      EXPECT_EQ(Toasted(), locked);
      // Either the toast or the pop-up appears, never both.
      EXPECT_EQ(Driver::FindAll(offer.popup).empty(), locked) << offer.popup;
      // FindAll hands back a list of its own, so destroying nodes inside the loop does not disturb
      // it.
      for (Node* pop : Driver::FindAll(offer.popup)) pop->Destroy();
      Settle();
    }
  }
}

TEST_F(HomeUiTest, TheGemOfferShowsForAVideoOrTheFreePackUntilTheDaysPacksAreSold) {
  // Without a video the offer shows at 5 and 11 packs bought but not at 0 or 6, which fits every
  // sixth pack being free. The day's limit is 30: at 29 it still shows, at 30 it is hidden even if
  // a video is ready.
  const struct {
    int bought, today;
    VideoMode videos;
    bool shown;
  } cases[] = {
      {5, 0, VideoMode::None, true},  {5, 29, VideoMode::None, true},   {5, 30, VideoMode::None, false},
      {11, 0, VideoMode::None, true}, {6, 0, VideoMode::None, false},   {0, 0, VideoMode::None, false},
      {0, 0, VideoMode::Watch, true}, {0, 30, VideoMode::Watch, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.bought << " packs, " << each.today << " today");
    StoreData::SetNormalDiamBuyCount(each.bought);
    StoreData::SetNormalDiamTodayBuyCount(each.today);
    Videos(each.videos);
    home.ShowPush();
    EXPECT_EQ(Shown(home.addDiamBtn), each.shown);
  }
  // Coming back to the home screen asks again.
  StoreData::SetNormalDiamBuyCount(5);
  StoreData::SetNormalDiamTodayBuyCount(0);
  // The last case left the offer hidden and ShowPush is not called again, so it can return only
  // because the screen was switched on.
  home.SetActive(false);
  home.SetActive(true);
  EXPECT_TRUE(Shown(home.addDiamBtn));
}

TEST_F(HomeUiTest, TheCardButtonLightsForAnUpgradeWithinReachOrACardNotYetSeen) {
  constexpr int kLastTroopLevel = 12;
  constexpr int kLastCommanderLevel = 10;
  // Puts the cards at level 1 with no copies and marks them as seen, so that a lit button can come
  // only from the card the case changes.
  const auto allSeenAndSpent = [] {
    for (int id : {2001, 2002, 2003, 2004, 9999, 3001, 3002, 3003, 3004}) {
      GameData::SetCardLevel(id, 1, false);
      GameData::SetCardCount(id, 0);
      GameData::SetShowCardcount(id);
    }
    for (int id = 1001; id <= 1022; ++id) {
      GameData::SetCardLevel(id, 1, false);
      GameData::SetCardCount(id, 0);
      GameData::SetShowCardcount(id);
    }
  };
  // A troop needs only copies to light the button; a commander needs coins too, so 299 stay dark
  // and 300 light it. Level 0 is a card not owned, which does not light for being unseen. Troops
  // are looked at up to 1011, so 1012 with 50 copies changes nothing, and a level at or beyond the
  // last never counts as an upgrade.
  const struct {
    const char* name;
    int id, level, copies;
    bool seen;
    int coins;
    bool lit;
  } cases[] = {
      {"nothing to do", 1003, 1, 0, true, 0, false},
      {"copies for the next level", 1003, 1, 1, true, 0, true},
      {"last level", 1003, kLastTroopLevel, 50, true, 0, false},
      {"last level, not seen", 1003, kLastTroopLevel, 0, false, 0, false},
      {"owned, not seen", 1003, 2, 0, false, 0, true},
      {"unowned, not seen", 1003, 0, 0, false, 0, false},
      {"last troop looked at", 1011, 1, 1, true, 0, true},
      {"troops beyond are not looked at", 1012, 1, 50, false, 0, false},
      {"nor the plane", 2004, 1, 50, false, 0, false},
      {"headquarters", 2001, 1, 50, true, 0, true},
      {"ink card", 9999, 1, 50, true, 0, true},
      {"commander short of coins", 3002, 0, 1, true, 299, false},
      {"commander with the coins", 3002, 0, 1, true, 300, true},
      {"commander owned, not seen", 3004, 1, 0, false, 0, true},
      {"commander at the last level", 3001, kLastCommanderLevel, 50, true, 1000000, false},
      {"commander beyond the table", 3001, kLastCommanderLevel + 3, 50, true, 1000000, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    allSeenAndSpent();
    GameData::SetCoin(each.coins);
    GameData::SetCardLevel(each.id, each.level, false);
    GameData::SetCardCount(each.id, each.copies);
    // Written through the key itself, because the helper has just marked the card as seen and some
    // cases need it back at 0.
    saved::Set(saved::Key("ShowCardcount", each.id), each.seen ? 1 : 0);
    home.ShowRed();
    EXPECT_EQ(Shown(home.troopRed), each.lit);
  }
}

TEST_F(HomeUiTest, TheInkBoostCountsDownAndItsGaugeEmptiesThenHides) {
  GameData::SetCurrentLevel(5);
  home.UpdateUI();
  const int longest = GloBalModel::Int(Enums::GlobalNum::StimpackMaxTime);
  // The boost of 90 seconds must be shorter than the longest one, or the gauge would be full and
  // the fraction below would prove nothing.
  ASSERT_GT(longest, 90);
  // The saved value is the moment the boost ends, in seconds since 1970, not its length.
  GameData::SetAddInkTime(GameTimer::From1970Timestamp() + 90);
  driver.Frames(2);
  // A second may tick over during the two frames, so both readings are right.
  EXPECT_THAT(home.addInkTimeText->text, testing::AnyOf("01:30", "01:29"));
  EXPECT_TRUE(home.addInkTimeAnim->IsEnabled());
  EXPECT_TRUE(Shown(home.addInkTimeAnim));
  // The gauge shows the time left as a share of the longest boost; the tolerance covers the time
  // that has passed since.
  EXPECT_NEAR(home.addInkTimeImg->fillAmount, 90.F / static_cast<float>(longest), 0.02F);

  driver.Wait(91);
  EXPECT_EQ(home.addInkTimeText->text, "00:00");
  EXPECT_FALSE(home.addInkTimeAnim->IsEnabled());
  EXPECT_FALSE(Shown(home.addInkTimeAnim));
  EXPECT_EQ(home.addInkTimeImg->fillAmount, 0);

  // A second boost fills the gauge again.
  GameData::SetAddInkTime(GameTimer::From1970Timestamp() + longest);
  driver.Frames(2);
  EXPECT_GT(home.addInkTimeImg->fillAmount, 0.99F);
  EXPECT_TRUE(Shown(home.addInkTimeAnim));
}

TEST_F(HomeUiTest, TheStoreLightsForAFreeDrawThatIsDueOnceItIsOpenAndAVideoIsReady) {
  const struct {
    int level, free, due;  // due: seconds from now
    VideoMode videos;
    // The first case meets every condition, and each of the others breaks just one: the level, the
    // video, the number of free draws or the time.
    bool lit;
  } cases[] = {
      {5, 1, -10, VideoMode::Watch, true},  {4, 1, -10, VideoMode::Watch, false}, {5, 1, -10, VideoMode::None, false},
      {5, 0, -10, VideoMode::Watch, false}, {5, 1, 100, VideoMode::Watch, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", due in " << each.due);
    GameData::SetCurrentLevel(each.level);
    StoreData::SetFreeCardCount(each.free);
    StoreData::SetFreeCardTime(GameTimer::From1970Timestamp() + each.due);
    Videos(each.videos);
    // No refresh is called, so the light has to follow the saved data while frames run.
    driver.Frames(2);
    EXPECT_EQ(Shown(home.mallRed), each.lit);
  }
}

TEST_F(HomeUiTest, NoAdsIsBoughtOnlyForAWatchedVideoAndTheOverlayEndsEitherWay) {
  // Fail has to come first: a purchase stays, so after Watch the check for not having bought could
  // no longer hold.
  for (const VideoMode videos : {VideoMode::Fail, VideoMode::Watch}) {
    const bool bought = videos == VideoMode::Watch;
    SCOPED_TRACE(bought);
    Videos(videos);
    // Drops earlier events, so that a sound found below belongs to this press.
    driver.TakeEvents();
    driver.Tap("noAdsBtn");
    driver.Frames(3);
    EXPECT_EQ(PluginManager::Instance().HasPurchasedNoAds(), bought);
    // The loading overlay must be gone after a failed video too, or it would go on blocking the
    // screen.
    EXPECT_TRUE(Driver::FindAll("BlockLoading").empty());
    EXPECT_TRUE(Toasted());
    const auto events = driver.TakeEvents();
    EXPECT_EQ(
        std::ranges::any_of(
            events, [](const Driver::Event& event) { return event.kind == "sound" && event.name == "Sound/BuyCard"; }),
        bought);
    Settle();
  }
}

TEST_F(HomeUiTest, TheLessonsThatLeadToAButtonEndWhenItIsPressed) {
  const struct {
    const char* lesson;
    // The two pointers read and write the saved counter of the lesson, so that one loop can serve
    // lessons with different counters.
    int (*counter)();
    void (*setCounter)(int);
    int step;
    int level;
    void (*point)(HomeUI&);
    std::vector<const char*> taps;
  } cases[] = {
      {"event",
       GuideData::GuideEvent,
       GuideData::SetGuideEvent,
       1,
       22,
       [](HomeUI& ui) { ui.GuideEventButton("Go!"); },
       {"eventButton"}},
      {"upgrade",
       GuideData::GuideUpgrade,
       GuideData::SetGuideUpgrade,
       6,
       1,
       [](HomeUI& ui) { ui.GuideFightButton(); },
       {"mapBtn", "startBtn"}},
  };
  // Closes the lessons up front; each case then sets back just its own counter, so no other lesson
  // gets in the way.
  GuideData::GuideOver();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.lesson);
    GameData::SetCurrentLevel(each.level);
    home.UpdateUI();
    each.setCounter(each.step);
    each.point(home);
    driver.Frames(1);
    ASSERT_TRUE(GuideController::HaveGuideMask());
    // The event lesson ends with one press, the upgrade lesson with two, so the counter is read
    // only after the whole list.
    for (const char* name : each.taps) driver.Tap(name);
    driver.Wait(1);
    EXPECT_EQ(each.counter(), GuideData::kDone);
    EXPECT_FALSE(GuideController::HaveGuideMask());
    EXPECT_FALSE(FightManager::Instance().isPau);
    // The event button has opened its page, which must not lie over the next case's buttons.
    for (Node* page : Driver::FindAll("EventPage")) page->Destroy();
    driver.Frames(1);
  }
}

}  // namespace
}  // namespace ink

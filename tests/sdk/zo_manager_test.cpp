/*
 * Runs adverts, purchases, the back key, event reports and the world clock against a running game,
 * with LocalPublisher's mode deciding how a video ends. A test makes a request, steps the driver
 * so that the answer can arrive, then checks the answers gathered in results and the effects on
 * the save and on Time. Waiting and game time differ here: driver.Wait runs on while Time::Now()
 * may stand still. The channel test builds its own Driver, because each pass needs another launch
 * channel.
 */
#include "sdk/zo_manager.h"

#include <gmock/gmock.h>

#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/host/device.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "sdk/plugin_manager.h"
#include "sdk/web_page_advert.h"
#include "sdk/zo_channel.h"
#include "sdk/zo_push_item_limit.h"
#include "support/play_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Mode = LocalPublisher::VideoMode;

class ZOManagerTest : public PlayTest {
 protected:
  // Each answer is appended, so results keeps their order and would show a request answered twice
  // or not at all.
  Callback<bool> Recorder() {
    return {&manager, [this](bool result) { results.push_back(result); }};
  }
  void AskForVideo() { PluginManager::Instance().Purchase("noads", Recorder()); }

  ZOManager& manager = ZOManager::Instance();
  // The driver belongs to the base class, which is constructed before these members, so it can be
  // used here.
  LocalPublisher& publisher = driver.GetGame().GetPublisher();
  std::vector<bool> results;
};

// The refused second request answers first, hence false before true. Only the video watched to its
// end counts, so the count is 1 after two requests.
TEST_F(ZOManagerTest, AVideoSuspendsTheGameAndAnswersEachRequestOnce) {
  publisher.videoMode = Mode::Manual;
  const double start = Time::Now();
  AskForVideo();
  AskForVideo();
  driver.Wait(2.9F);
  EXPECT_THAT(results, ElementsAre(false)) << "the second request is turned down";
  EXPECT_EQ(Time::Now(), start);
  driver.Wait(5);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_GT(Time::Now(), start);
  EXPECT_EQ(GameData::VideoForDiamCount(), 1);
}

// After 9.5 seconds the text still reads 1 and the button is hidden; at 10.1 seconds it can be
// tapped. The time scale must be back at 1 afterwards.
TEST_F(ZOManagerTest, AWebPageAdvertClosesOnlyAfterItsCountdownAndThenPaysLikeAVideo) {
  auto& advert = Make<WebPageAdvert>("Publisher/WebPage");
  advert.ShowRewarded(Recorder());
  driver.Wait(9.5F);
  EXPECT_EQ(advert.AdTimeTxt->text, "1");
  EXPECT_FALSE(advert.closeBtn->IsActive());
  driver.Wait(0.6F);
  driver.Tap("WebPage/closeBtn");
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(GameData::VideoForDiamCount(), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ZOManagerTest, ASkippedFailedOrMissingVideoAnswersFalse) {
  publisher.videoMode = Mode::Manual;
  AskForVideo();
  driver.Until("skipBtn");
  driver.Tap("skipBtn");
  driver.Frames(1);
  AskForVideo();
  driver.Back();
  EXPECT_TRUE(Driver::FindAll("quitObj").empty()) << "the back key only closes the video";
  for (const auto mode : {Mode::Fail, Mode::None}) {
    publisher.videoMode = mode;
    // Fail still counts as ready, since the failure shows only once the video is asked for; None
    // is not ready. With the skipped and the closed video, that makes four false answers.
    AskForVideo();
    EXPECT_EQ(manager.IsADReady("noads"), mode == Mode::Fail);
  }
  driver.Wait(5);
  EXPECT_THAT(results, ElementsAre(false, false, false, false));
}

// Two presses in a row still leave the scale at 0, and stayBtn alone brings it back to 1.
TEST_F(ZOManagerTest, TheBackKeyFreezesTheGameUnderTheQuitDialog) {
  driver.Back();
  driver.Back();
  EXPECT_EQ(Time::Scale(), 0);
  driver.Tap("stayBtn");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Device::Instance().IsQuitting());
  driver.Back();
  driver.Tap("quitObj/quitBtn");
  EXPECT_TRUE(Device::Instance().IsQuitting());
}

TEST_F(ZOManagerTest, ThePublishersOwnSlotsAndExitDialogCanBeSwitchedOn) {
  publisher.fillsSlots = publisher.hasExitDialog = true;
  manager.ShowPushItem(true);
  EXPECT_EQ(Driver::FindAll("pushItem/Slot").size(), 1U);
  int allClears = 0;
  // checkPush must fire when the last limit goes inactive, not at each one: the count is 0 after
  // the first and 1 after the second.
  ZoGameEvent::Instance().checkPush.Connect(&manager, [&allClears] { ++allClears; });
  auto& first = Node::Create("first").Add<ZoPushItemLimit>();
  auto& second = Node::Create("second").Add<ZoPushItemLimit>();
  EXPECT_TRUE(Driver::FindAll("Slot").empty());
  first.SetActive(false);
  EXPECT_EQ(allClears, 0);
  second.SetActive(false);
  EXPECT_EQ(allClears, 1);

  driver.Back();
  driver.Tap("Exit/quitBtn");
  EXPECT_TRUE(Device::Instance().IsQuitting());
}

TEST_F(ZOManagerTest, LevelReportsCarryTheDeckAndTheGameTimeSpent) {
  std::vector<Publisher::Attributes> sent;
  publisher.eventSent.Connect(&manager, [&sent](auto, const auto& attributes) { sent.push_back(attributes); });
  GameData::SetBattleCard(0, 1003);
  GameData::SetBattleCard(3, -1);
  GameData::SetCardLevel(1003, 2, false);
  // Starts the level 0.1 seconds past a whole second. The end then falls at 12.6, which gives 12
  // whether the clock readings or their difference are cut to whole seconds.
  driver.Wait(static_cast<float>(std::ceil(Time::Now()) - Time::Now()) + 0.1F);
  manager.TrackGameStart(7);
  // Deck slots are reported counting from one: slot 0 gives cardLevel1, and the empty slot 3 (-1)
  // gives card4 as 0.
  EXPECT_THAT(sent.at(0), testing::IsSupersetOf({Pair("cardLevel1", "2"), Pair("card4", "0"), Pair("level", "7")}));
  // The second wait goes past the 300 seconds at which the reported time is capped.
  for (const auto& [wait, reported] : {std::pair{12.5F, "12"}, {400.F, "300"}}) {
    driver.Wait(wait);
    sent.clear();
    manager.TrackGameEnd(false, 7);
    EXPECT_THAT(sent.at(0), ElementsAre(Pair("level", "7"), Pair("time", reported), Pair("result", "1")));
  }
}

TEST_F(ZOManagerTest, TheUltimatePackIsGrantedOnce) {
  // A repeated grant would show in the totals, as more than 20 nukes or as spare copies of card
  // 1018.
  for (int i = 0; i < 2; ++i) PluginManager::Instance().PurchasedUltimatePack(true);
  EXPECT_TRUE(PluginManager::Instance().HasPurchasedNoAds());
  EXPECT_EQ(StoreData::NukeCount(), 20);
  EXPECT_EQ(GameData::GetCardLevel(1018), 1);
  EXPECT_EQ(GameData::GetCardCount(1018), 0);
}

TEST_F(ZOManagerTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Device::Instance().openAddress = [&opened](const std::string& address) { opened.push_back(address); };
  for (const char* address : {"file:///etc/passwd", "-x", "https://example.com/a"}) manager.ShowWeb(address);
  EXPECT_THAT(opened, ElementsAre("https://example.com/a"));
}

TEST_F(ZOManagerTest, RestoringAnswersOnceAndTheWorldClockIgnoresChangesToTheDevices) {
  PluginManager& plugins = PluginManager::Instance();
  plugins.RestorePurchases(Recorder());
  EXPECT_TRUE(results.empty());
  driver.Frames(5);
  EXPECT_THAT(results, ElementsAre(true));

  plugins.InitWorldTime();
  const int before = plugins.UnixTimeFrom1970();
  Device::Instance().SimulateClock({0});
  // The 90.7 seconds away count as 90 whole ones, although the device's clock was changed just
  // before.
  driver.Away(90.7);
  EXPECT_EQ(plugins.UnixTimeFrom1970(), before + 90);
}

TEST(ZOChannelTest, AReviewBuildFillsThePurseOnceAndChannelsAreCaseSensitive) {
  for (const int granted : {0, 1}) {
    Driver driver({.launch = {.channel = granted == 0 ? "oppo" : "OPPO", .build = {.isReview = true}}});
    // Set before the first frame, by whose end the purse is filled; a stored 1 holds the coins
    // back.
    KeyValueStore::Instance().SetInt("Pingce", granted);
    driver.Frames(1);
    EXPECT_EQ(KeyValueStore::Instance().GetInt("Coin"), granted == 0 ? 99999 : 0);
    EXPECT_EQ(ZOChannel::Instance().GetChannel(), granted == 0 ? Channel::oppo : Channel::normal);
  }
}

}  // namespace
}  // namespace ink

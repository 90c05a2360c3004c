#include "walk/screen_walk.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "battle/entity_manager.h"
#include "battle/units/stronghold_entity.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "driver/driver.h"
#include "home/cards/hero_card.h"
#include "home/cards/hq_card.h"
#include "home/cards/pop_panel.h"
#include "home/cards/troop_card.h"
#include "home/draws/get_card_panel.h"
#include "home/draws/mall_show_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "sdk/ab_test.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/goods/gem_pack.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_manager.h"
#include "store/tasks/task_pop_ctr.h"
#include "store/wheel/lucky_spin_panel.h"
#include "store/wheel/lucky_spin_reveal.h"

namespace ink {
namespace {

/// A pop-up springs open in about this many seconds.
constexpr float kOpening = 0.6F;
/// Far enough into the game that every button of the home screen is there.
constexpr int kMidGame = 12;

/// One journey's driver and where it reports.
struct Trip {
  Driver& driver;
  const WalkStop& report;
  std::string_view journey;

  void Stop(std::string_view name) { report(driver, fmt::format("{}/{}", journey, name)); }
  /// Taps a control once it can be pressed.
  void Tap(std::string_view control) {
    driver.Until(control);
    driver.Tap(control);
  }
  /// Taps a control and waits for what it opens.
  void Open(std::string_view control, float seconds = kOpening) {
    Tap(control);
    driver.Wait(seconds);
  }
  /// Takes a pop-up away at once, for a walk that is not about how it closes.
  void Remove(std::string_view name) {
    for (Node* each : Driver::FindAll(name)) each->DestroyNow();
    driver.Frames(1);
  }
  Node& Under(std::string_view path) { return Make(path, &MainCanvas::Instance()->GetNode()); }
};

void Booted(Trip& trip, int level) {
  GameData::SetCurrentLevel(level);
  GameData::SetTotalLevel(level);
  GameData::SetCoin(2450);
  GameData::SetDiam(265);
  trip.driver.Boot();
  trip.driver.Wait(0.5F);
}

/// The loading screen, the home screen with a toast, settings, the chapter maps, the event's page before it opens,
/// idle earnings, the developer panel and the quit question.
void Start(Trip& trip) {
  Driver& driver = trip.driver;
  GameData::SetCurrentLevel(kMidGame);
  driver.Wait(0.3F);
  trip.Stop("title");
  Booted(trip, kMidGame);
  trip.Stop("home");
  GlobalGameTip::ShowCoinNotEnoughTip();
  driver.Wait(0.8F);
  trip.Stop("toast");
  driver.Wait(2);
  trip.Open("settingBtn");
  trip.Stop("settings");
  trip.Tap("language");
  driver.Wait(0.2F);
  trip.Stop("languages");
  trip.Remove("SettingPop");
  // Each land's map, opened at a level of its own chapter, so that it numbers that chapter's levels.
  constexpr std::array<std::pair<const char*, int>, 5> kMaps{
      {{"UI/Map", 12}, {"UI/Map2", 32}, {"UI/Map3", 52}, {"UI/Map4", 72}, {"UI/Map5", 92}}};
  for (const auto& [map, level] : kMaps) {
    GameData::SetCurrentLevel(level);
    driver.Open(map);
    driver.Wait(0.5F);
    trip.Stop(std::string_view(map).substr(3));
    trip.Remove(std::string_view(map).substr(3));
  }
  GameData::SetCurrentLevel(kMidGame);
  constexpr int kThreeHours = 3 * 3600;
  GameData::SetLastIdleCoinTime(GameTimer::From1970Timestamp() - kThreeHours);
  GameData::SetLastIdleDiamTime(GameTimer::From1970Timestamp() - kThreeHours);
  trip.Tap("IdleButton");
  driver.Until("receiveBtn");
  trip.Stop("earnings");
  trip.Remove("EarningsPop");
  driver.Open("UI/EventPage");  // below the event's level
  driver.Wait(kOpening);
  trip.Stop("event-locked");
  trip.Remove("EventPage");
  driver.Open("UI/DebugPop");
  driver.Wait(0.3F);
  trip.Stop("developer");
  trip.Remove("DebugPop");
  driver.Back();
  driver.Wait(0.5F);
  trip.Stop("quit");
}

/// A new player's first steps: the home screen's pointer and the first fight's drawing lesson.
void Lessons(Trip& trip) {
  Driver& driver = trip.driver;
  driver.Boot();
  driver.Wait(1);
  trip.Stop("home");
  trip.Tap("mapBtn");
  driver.Wait(0.5F);
  trip.Stop("map");
  trip.Tap("startBtn");
  driver.Until("FightUI");
  driver.Wait(2);
  trip.Stop("draw");
}

/// A fight with a commander: the offer of reinforcements, the HUD with the commander's tip, the nuke's and the skill's
/// aims, the revive, and both results, the victory with the supply crate that it drops.
void Fight(Trip& trip) {
  constexpr int kHazardLevel = 14;
  constexpr int kCommander = 3004;  // whose first skill is the bombing, aimed on its own pop-up
  Driver& driver = trip.driver;
  GameData::SetCardLevel(kCommander, 1, false);
  GameData::SetHeroBattleCard(kCommander);
  Booted(trip, kHazardLevel);
  trip.Tap("mapBtn");
  trip.Open("startBtn", 2.5F);  // the offer rises once the fight's opening has played
  trip.Stop("reinforcements");
  trip.Open("card0/selfBtn", 0.3F);
  trip.Stop("reinforcement-joined");
  trip.Tap("SupportPop/closeBtn");
  driver.Wait(1.5F);
  EntityManager::Instance().strongHold->isInvincible = true;
  trip.Stop("hud");
  Scene::Instance().FindComponent<FightUI>()->ShowHeroGuide();  // as the commander's lesson does in its fight
  driver.Frames(1);
  trip.Stop("skill-tip");
  trip.Open("nuclearBtn");
  trip.Stop("nuke");
  trip.Tap("exitBtn");
  driver.Wait(0.2F);
  driver.Until("skill1Btn", 60);
  trip.Open("skill1Btn");
  trip.Stop("skill");
  driver.Tap(Vec2(Screen::Instance().size) * Vec2(0.5F, 0.4F));
  driver.Wait(0.5F);
  trip.Stop("skill-banner");
  // The warnings that the waves raise, and the nuke's hint.
  MainCanvas& canvas = *MainCanvas::Instance();
  canvas.BossAnim();
  driver.Wait(0.4F);
  trip.Stop("boss-warning");
  driver.Wait(3);
  canvas.ShowNukeGuide();
  driver.Wait(0.3F);
  trip.Stop("nuke-hint");
  MainCanvas::Instance()->OpenRevive({MainCanvas::Instance().Get(), [](bool) {}});
  driver.Wait(kOpening);
  trip.Stop("revive");
  trip.Remove("RevivePop");
  constexpr int kCrateLevel = 15;  // whose win drops a prime crate
  GameData::SetCurrentLevel(kCrateLevel);
  MainCanvas::Instance()->OpenVictory();
  driver.Wait(3.5F);
  trip.Stop("victory");
  trip.Open("receiveBtn", 0.3F);
  trip.Stop("victory-crate");
  trip.Remove("VoctoryPanel");
  MainCanvas::Instance()->OpenDefeat();
  driver.Wait(3.5F);
  trip.Stop("defeat");
}

/// The event's page, and the bonus level's; the last, since declining it starts the level.
void Modes(Trip& trip) {
  constexpr int kBonusLevel = 8;
  constexpr int kEventLevel = 25;
  GameData::SetBonusState(1, 0);
  GameData::SetEventCount(2);
  Booted(trip, kEventLevel);
  trip.Open("eventButton");
  trip.Stop("event");
  trip.Open("EventPage/backBtn");
  GameData::SetCurrentLevel(kBonusLevel);
  GameData::SetTotalLevel(kBonusLevel);
  MainCanvas::Instance()->UpdateUI();
  trip.Tap("mapBtn");
  trip.Open("startBtn");
  trip.Stop("bonus");
}

/// A fight of the swarm event, the question before it is left, and its victory.
void Swarm(Trip& trip) {
  constexpr int kEventLevel = 25;
  GameData::SetEventCount(2);
  Booted(trip, kEventLevel);
  trip.Open("eventButton");
  trip.Open("fightBtn", 2.5F);  // past the fight's opening, to the offer of reinforcements
  trip.Tap("SupportPop/closeBtn");
  trip.driver.Wait(1);
  trip.Stop("fight");
  MainCanvas::Instance()->EventAnim();
  trip.driver.Wait(0.4F);
  trip.Stop("swarm-warning");
  trip.driver.Wait(3);
  trip.Open("FightUI/backBtn", 0.3F);
  trip.Stop("leave");
  trip.Open("ButtonCancel", 0.3F);  // stays in the fight
  MainCanvas::Instance()->OpenVictory();
  trip.driver.Wait(3.5F);
  trip.Stop("victory");
}

/// The components of that kind on active nodes, in the scene's order.
template <class T>
std::vector<T*> Active() {
  std::vector<T*> found;
  for (Node* root : Scene::Instance().Roots()) {
    root->Visit([&found](Node& node) {
      if (auto* each = node.Get<T>(); each != nullptr && node.IsActiveInHierarchy()) found.push_back(each);
    });
  }
  return found;
}

/// Taps a card of the collection's grid once the page has scrolled it into sight, and waits for its pop-up.
template <class View>
void OpenCard(Trip& trip, View& view) {
  Scene::Instance().FindComponent<PopPanel>()->scroll->Reveal(view.GetNode());
  trip.driver.Frames(2);
  const std::optional<Vec2> point = Driver::TapPoint(view.selfBtn->GetNode());
  if (!point) Fail("{} cannot be pressed", view.GetNode().Path());
  trip.driver.Tap(*point);
  trip.driver.Wait(kOpening);
}

/// Opens a commander's card as the collection does, owned or not.
void OpenHeroPopup(int id) { OpenCommanderPopup(ReadCommanderCard(id), GameData::GetCardLevel(id) == 0); }

/// The card collection's pages, with power or level shown, a card's pop-up, owned and not yet found, and the
/// commander's card in each of its states.
void Collection(Trip& trip) {
  Driver& driver = trip.driver;
  GameData::SetCardLevel(3002, 3, false);
  GameData::SetCardCount(3002, 4);
  GameData::SetCardLevel(3004, 10, false);
  GameData::SetCardLevel(3001, 1, false);
  GameData::SetHeroBattleCard(3004);
  Booted(trip, kMidGame);
  trip.Open("tRoopButton");
  trip.Stop("troops");
  trip.Open("changeShowBtn", 0.3F);
  trip.Stop("troops-power");
  trip.Open("changeShowBtn", 0.3F);
  for (const char* tab : {"hqTagBtn", "heroTagBtn"}) {
    trip.Open(tab, 0.3F);
    trip.Stop(std::string_view(tab).substr(0, std::string_view(tab).find("TagBtn")));
  }
  trip.Open("troopTagBtn", 0.3F);
  trip.Open("BattleCard0/selfBtn");
  trip.Stop("card");
  trip.Remove("Popup");
  for (TroopCard* shown : Active<TroopCard>()) {
    if (GameData::GetCardLevel(shown->ID) > 0) continue;
    OpenCard(trip, *shown);
    trip.Stop("card-not-found");
    trip.Remove("Popup");
    break;
  }
  trip.Remove("PopPanel");

  OpenHeroPopup(3002);
  driver.Wait(kOpening);
  trip.Stop("commander");
  trip.Open("skill2Btn", 0.1F);
  trip.Stop("commander-skill");
  trip.Open("desBtn", 0.1F);
  trip.Stop("commander-story");
  trip.Open("upGradeBtn", 0.5F);
  trip.Stop("commander-upgraded");
  trip.Tap("CloseBtn");
  driver.Wait(0.3F);
  OpenHeroPopup(3004);
  driver.Wait(kOpening);
  trip.Stop("commander-top");
  trip.Tap("CloseBtn");
  driver.Wait(0.3F);
  GameData::SetCoin(50);
  OpenHeroPopup(3001);
  driver.Wait(kOpening);
  trip.Open("upGradeBtn", 0.5F);
  trip.Stop("commander-short");
  trip.Tap("ButtonClose");
  trip.Tap("CloseBtn");
  driver.Wait(0.3F);
  GuideData::SetGuideStore(1);
  OpenHeroPopup(3003);
  driver.Wait(kOpening);
  trip.Open("mallBtn", 0.5F);
  trip.Stop("commander-locked");
}

/// Every troop and base card's pop-up, owned, for each name, description and figure; and both skills of every
/// commander.
void Cards(Trip& trip) {
  constexpr int kLateLevel = 60;
  const CardModel& cards = CardModel::Instance();
  for (const auto* table : {&cards.TroopCards(), &cards.BaseCards()}) {
    for (const CardVO& card : table->Rows()) GameData::SetCardLevel(card.CardId, 1, false);
  }
  for (const CommonderVO& commander : CommonderModel::Instance().Rows()) {
    GameData::SetCardLevel(commander.CardId, 1, false);
  }
  Booted(trip, kLateLevel);
  for (const char* offer : {"BeginPackPop", "CommanderPackPop", "RateusPop"}) trip.Remove(offer);  // at the boot
  trip.Open("tRoopButton");
  for (TroopCard* shown : Active<TroopCard>()) {
    TroopCard& view = *shown;
    OpenCard(trip, view);
    trip.Stop(fmt::format("troop-{}", view.ID));
    trip.Remove("Popup");
  }
  trip.driver.Reveal("hqTagBtn");  // back up from the foot of the troops
  trip.Open("hqTagBtn", 0.3F);
  for (HQCard* shown : Active<HQCard>()) {
    HQCard& view = *shown;
    OpenCard(trip, view);
    trip.Stop(fmt::format("base-{}", view.CardId));
    trip.Remove("Popup");
  }
  trip.Remove("PopPanel");
  for (const CommonderVO& commander : CommonderModel::Instance().Rows()) {
    OpenHeroPopup(commander.CardId);
    trip.driver.Wait(kOpening);
    for (const char* skill : {"skill1Btn", "skill2Btn"}) {
      if (Driver::FindAll(skill).empty()) continue;
      trip.Open(skill, 0.1F);
      trip.Stop(fmt::format("commander-{}-{}", commander.CardId, std::string_view(skill).substr(0, 6)));
    }
    trip.Open("desBtn", 0.1F);
    trip.Stop(fmt::format("commander-{}-story", commander.CardId));
    trip.Tap("CloseBtn");
    trip.driver.Wait(0.3F);
  }
}

/// Every toast that the game raises, over the home screen.
void Toasts(Trip& trip) {
  constexpr const char* kToasts[] = {
      "ui_Tips_nogold",         "ui_Tips_nodiam",          "ui_Tips_videofailed",
      "ui_Tips_videoonce",      "ui_Tips_nothavenum",      "ui_Tips_getok",
      "ui_Tips_getreward",      "ui_Tips_taskrefresh",     "ui_Tips_unlock",
      "ui_Tips_addexp100",      "notice_purchasecomplete", "notice_restore_fail",
      "notice_restore_success", "notice_battledeckfull",   "notice_getcardinstore",
      "notice_nocardindeck",    "ui_mallpage_refreshok",   "ui_mainpage_tips_mallpageuplocktips"};
  /// Those that name a number or a time.
  constexpr std::pair<const char*, const char*> kFilled[] = {{"notice_cardlocked", "25"},
                                                             {"notice_event1refresh", "01:59:59"}};
  Booted(trip, kMidGame);
  const LocalizationControl& texts = LocalizationControl::Instance();
  const auto show = [&trip](std::string_view name, std::string words) {
    GlobalGameTip::Show(std::move(words));
    trip.driver.Wait(0.5F);
    trip.Stop(name);
    trip.Remove("GlobalGameTip");
  };
  for (const char* key : kToasts) show(key, texts.GetString(key));
  for (const auto& [key, value] : kFilled) show(key, texts.Format(key, {value}));
}

GetCardPanel& OpenDraw(Enums::GetCardType type, int fixed, bool showFree) {
  GetCardPanel& pop = GetCardPanel::Open(type, showFree);
  if (fixed > 0) pop.totleCard = *CardModel::Instance().GetCardById(fixed);
  return pop;
}

struct Items {
  int ads = 0;
  int unke = 0;
  int doubleCoin = 0;
  int Allcard = 0;
  int grounpCount = 1;
};

void OpenPack(int mode, const Items& items) {
  MallShowPanel& pop = MallShowPanel::Open();
  pop.ads = items.ads;
  pop.unke = items.unke;
  pop.doubleCoin = items.doubleCoin;
  pop.Allcard = items.Allcard;
  pop.grounpCount = items.grounpCount;
  pop.InitData(mode);
}

/// The card draw: the lesson's, the reveal of each rarity at its moments, the commander's, the prime crate's two,
/// the ten-card pack and the item pages.
void Draws(Trip& trip) {
  /// A card of each rarity, from common to legendary.
  constexpr std::array kByRarity{1003, 1005, 1007, 1015};
  constexpr int kLateLevel = 40;
  /// Moments of the reveal, in seconds after the pop-up's first frame, and their names.
  constexpr std::pair<float, const char*> kMoments[] = {{0.07F, "back"},  {0.2F, "half"},       {0.42F, "face"},
                                                        {0.62F, "burst"}, {1.1F, "burst-late"}, {2.6F, "rest"}};
  Driver& driver = trip.driver;
  Booted(trip, kMidGame);
  // The card lesson's first draw: its end points at the close button.
  GuideData::SetGuideMall(0);
  OpenDraw(Enums::GetCardType::Buy, 0, false);
  driver.Wait(1.5F);
  trip.Stop("lesson");
  GameData::SetBattleCard(1, 1001);  // so that the lesson stops here rather than go on to the collection
  trip.Tap("closeBtn");
  driver.Wait(0.3F);
  if (GuideController::HaveGuideMask()) GuideController::Instance().ClearGuide();
  Driver::FinishLessons();
  for (std::size_t rarity = 0; rarity < kByRarity.size(); ++rarity) {
    GetCardPanel& pop = OpenDraw(Enums::GetCardType::Buy, kByRarity[rarity], rarity == 0);
    driver.Frames(1);
    float at = 0;
    for (const auto& [moment, name] : kMoments) {
      driver.Wait(moment - at);
      at = moment;
      trip.Stop(fmt::format("r{}-{}", rarity, name));
    }
    pop.CloseClick();
    driver.Wait(0.3F);
  }
  OpenDraw(Enums::GetCardType::heroPool, 0, false);
  driver.Wait(0.8F);
  trip.Stop("commander");
  trip.Tap("closeBtn");
  driver.Wait(0.3F);
  OpenDraw(Enums::GetCardType::MaxTreasure, 0, false);
  driver.Wait(0.8F);
  trip.Stop("prime-1");
  trip.Tap("closeBtn");
  driver.Wait(0.8F);
  trip.Stop("prime-2");
  trip.Tap("closeBtn");
  trip.Tap("closeBtn");
  driver.Wait(0.3F);

  GameData::SetCurrentLevel(kLateLevel);  // every card of the pack is within reach
  OpenPack(MallShowPanel::kCardPage, {});
  driver.Frames(1);
  driver.Wait(0.2F);
  trip.Stop("pack-half");
  driver.Wait(1);
  trip.Stop("pack");
  trip.Tap("closeBtn");
  driver.Wait(0.3F);
  OpenPack(MallShowPanel::kItemPage, {.unke = 3});
  driver.Wait(kOpening);
  trip.Stop("items-one");
  trip.Tap("closeBtn");
  OpenPack(MallShowPanel::kItemPage, {.ads = 1, .unke = 3, .doubleCoin = 5, .Allcard = 1, .grounpCount = 0});
  driver.Wait(kOpening);
  trip.Stop("items-ultimate");
}

/// Opens the store and stops at each screen of it, from its top to its foot.
void PageThroughStore(Trip& trip) {
  constexpr int kMostScreens = 8;
  Driver& driver = trip.driver;
  trip.Open("StoreButton");
  const Vec2 size(Screen::Instance().size);
  const ScrollView& scroll = *Scene::Instance().FindComponent<ScrollView>();
  for (int screen = 0; screen < kMostScreens; ++screen) {
    trip.Stop(fmt::format("page-{}", screen));
    const Vec3 before = scroll.content->LocalPosition();
    driver.Drag({size.x / 2, size.y * 0.8F}, {size.x / 2, size.y * 0.3F}, 0.4F);
    driver.Wait(0.8F);
    if (SquaredDistance(scroll.content->LocalPosition(), before) < 1) break;
  }
}

/// The store page from its top to its foot, a screen at a time, and the tips that explain its packs.
void Store(Trip& trip) {
  Driver& driver = trip.driver;
  Booted(trip, kMidGame);
  PageThroughStore(trip);
  // The tips that explain a pack: its odds, and what double coins do.
  for (const auto& [button, tip] : {std::pair{"coinPassTipsBtn", "coinPassTips"},
                                    {"freeCardPackTipsBtn", "freeCardPackTips"},
                                    {"commanderCardPackTipsBtn", "commanderCardPackTips"}}) {
    driver.Reveal(button);
    trip.Open(button, 0.3F);
    trip.Stop(tip);
    for (Node* each : Driver::FindAll(tip)) each->SetActive(false);
    driver.Frames(1);
  }
}

/// The store of a player below the daily offers' level who has bought both bundles and the ultimate pack, whose store
/// gives gems rather than a card for a video, and who has had the day's free gems.
void SpentStore(Trip& trip) {
  constexpr int kBeforeOffers = 10;
  ABTest::FixedConfig().storeFreeGems = 1;
  for (const char* bought : {ZoVideoStr::skin_mfzs, ZoVideoStr::add_energy_mfzs, ZoVideoStr::pass_mfzs}) {
    KeyValueStore::Instance().SetInt(bought, 1);
  }
  Booted(trip, kBeforeOffers);
  StoreData::SetFreeDiamCount(0);  // after the boot, which fills the day's
  StoreData::SetFreeCardCount(0);
  PageThroughStore(trip);
}

/// The dialogs of the lessons at the home screen: the first card draw, the second fight, and the challenge.
void LessonDialogs(Trip& trip) {
  constexpr int kEventLevel = 25;
  Driver& driver = trip.driver;
  GuideData::SetGuideMall(0);
  Booted(trip, kEventLevel);
  GuideController::Instance().ShowMallGuide();  // as the win that ends the first fight does
  driver.Wait(1);
  trip.Stop("draw-card");
  GuideController::Instance().ClearGuide();
  GuideData::SetGuideMall(PopPanel::kCloseStep);  // the collection that the card lesson leads to is closing
  trip.Open("tRoopButton");
  trip.Remove("PopPanel");
  driver.Wait(1);
  trip.Stop("second-fight");
  GuideController::Instance().ClearGuide();
  GuideData::SetGuideMall(GuideData::kDone);
  GuideData::SetGuideEvent(0);
  GuideController::Instance().ShowEventGuide();  // as a win from the event's level on does
  driver.Wait(1);
  trip.Stop("challenge");
}

/// The settings of a store's build that offers more games and thanks the player, and the page that stands in for the
/// store's own pages (its more-games button does nothing, so the walk opens the page as the store's SDK would).
void MoreGamesSettings(Trip& trip) {
  Driver& driver = trip.driver;
  LocalPublisher& publisher = driver.GetGame().GetPublisher();
  publisher.channel = "oppo";
  Booted(trip, kMidGame);
  trip.Open("settingBtn");
  trip.Stop("settings");
  ZOManager::Instance().OpenMoreGame();
  driver.Wait(0.2F);
  trip.Stop("web-page");
}

/// The settings of a store's build that asks for feedback.
void FeedbackSettings(Trip& trip) {
  trip.driver.GetGame().GetPublisher().channel = "vivo";
  Booted(trip, kMidGame);
  trip.Open("settingBtn");
  trip.Stop("settings");
}

/// Every offer's pop-up, the gem pouch that comes as a gift, and the crates in each of their states.
void Offers(Trip& trip) {
  Driver& driver = trip.driver;
  const auto now = GameTimer::From1970Timestamp();
  Booted(trip, kMidGame);
  constexpr int kNormal = 1;
  constexpr int kPrime = 2;
  const auto crate = [&](const char* slot, int type, std::int64_t readyIn, const char* name) {
    GameData::SetTreasureCount(type, 1 - GameData::GetTreasureCount(type));
    GameData::SetTreasureTime(type, static_cast<int>(now + readyIn));
    MainCanvas::Instance()->UpdateUI();
    driver.Frames(1);
    trip.Open(slot);
    trip.Stop(name);
    trip.Remove("BoxOpen");
  };
  crate("normalTreasure", kNormal, 3600, "crate-locked");
  crate("normalTreasure", kNormal, -10, "crate-ready");
  crate("maxTreasure", kPrime, 7200, "prime-crate");
  for (const auto& [control, name] : {std::pair{"addInkButton", "ink"}, {"coinAdd", "coins"}, {"diamAdd", "gems"}}) {
    trip.Open(control);
    trip.Stop(name);
    for (const char* pop : {"InkPop", "CurAddCoin", "CurAddDiam", "VideoForDiamPop"}) trip.Remove(pop);
  }
  // A video as the stand-in for the publisher's player shows it, till it ends.
  LocalPublisher& publisher = driver.GetGame().GetPublisher();
  publisher.videoMode = LocalPublisher::VideoMode::Manual;
  trip.Open("diamAdd");
  trip.Open("freeBtn", 0.5F);
  trip.Stop("video");
  driver.Wait(LocalPublisher::kVideoSeconds + 1);
  publisher.videoMode = LocalPublisher::VideoMode::Watch;
  trip.Remove("CurAddDiam");
  for (const auto& [path, name] : {std::pair{"UI/VideoForDiamPop", "videos"},
                                   {"UI/BeginPackPop", "starter"},
                                   {"UI/CommanderPackPop", "commander-pack"},
                                   {"UI/NoADSPop", "no-ads"},
                                   {"UI/RateusPop", "rate"}}) {
    driver.Open(path);
    driver.Wait(kOpening);
    trip.Stop(name);
    trip.Remove(std::string_view(path).substr(3));
  }
  StoreData::SetNormalDiamBuyCount(GemPack::kGiftEvery - 1);  // the next pouch is the gift
  trip.Open("diamAdd");
  trip.Open("freeBtn");
  trip.Stop("gem-gift");
  trip.Tap("ButtonOK");
  driver.Wait(0.5F);
  trip.Remove("CurAddDiam");
  GameData::SetCoin(0);
  trip.Tap("buyCards");
  driver.Wait(0.3F);
  trip.Stop("short-of-coins");
}

void FinishTasks() {
  BattlePassManager& pass = BattlePassManager::Instance();
  if (BattlePassData::GetTaskID(0) == 0) pass.SetTask();
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
    const int id = BattlePassData::GetTaskID(slot);
    pass.AddTaskProgress(id, BattlePassData::GetTaskCondition(id));
  }
}

/// The pass page at its start, midway with some claims, at its top with the day's tasks done, its two helps, and the
/// older task list.
void Pass(Trip& trip) {
  constexpr std::int64_t kHalfDay = 12 * LocalTime::kHour;
  Driver& driver = trip.driver;
  BattlePassData::SetExp(850);
  Booted(trip, kMidGame);
  BattlePassManager& pass = BattlePassManager::Instance();
  pass.SetTask();
  const int first = BattlePassData::GetTaskID(0);
  pass.AddTaskProgress(first, BattlePassData::GetTaskCondition(first));
  const int second = BattlePassData::GetTaskID(1);
  pass.AddTaskProgress(second, BattlePassData::GetTaskCondition(second) / 2);
  BattlePassData::AddTaskBoxProgress();
  BattlePassData::SetNormalItemGot(5);
  BattlePassData::SetVideoItemGot(5);
  BattlePassData::SetNormalItemGot(6);
  trip.Open("battlePassBtn");
  trip.Stop("midway");
  driver.Reveal("row4/norBtn");
  trip.Tap("row7/norBtn");
  driver.Wait(0.4F);
  trip.Stop("claimed");
  driver.Wait(1.5F);  // till the claim's gems have flown in
  trip.Open("expTipsBtn", 0.3F);
  trip.Stop("help-levels");
  trip.Tap("closeExpTipsBtn");
  trip.Open("taskTipsBtn", 0.3F);
  trip.Stop("help-tasks");
  trip.Remove("BattlePassPanel");
  BattlePassData::SetExp(3000);
  FinishTasks();
  BattlePassData::SetRefreshTaskTime((Device::Instance().localTime() + kHalfDay).ToString());
  trip.Open("battlePassBtn");
  trip.Stop("top");
  trip.Remove("BattlePassPanel");
  // Within a minute of a whole hour the wait is told in hours alone.
  constexpr std::int64_t kJustUnder = 20;
  BattlePassData::SetRefreshTaskTime((Device::Instance().localTime() + (kHalfDay - kJustUnder)).ToString());
  trip.Open("battlePassBtn");
  trip.Stop("top-whole-hours");
  trip.Remove("BattlePassPanel");

  auto& tasks = driver.Open("UI/TaskPop").Require<TaskPopCtr>();
  driver.Wait(0.5F);
  trip.Stop("tasks-empty");
  const auto task = [](int id, double count, bool received) {
    return TaskVO{.id = id, .currCount = count, .received = received};
  };
  const auto item = [](int id, int target, const char* words, int gems) {
    return TaskItemVO{.id = id, .missionNum = target, .missionCons = words, .diamondAmount = gems};
  };
  tasks.ShowRows({{task(1, 3, true), item(1, 3, "task_win_levels", 10)},
                  {task(2, 150, false), item(2, 400, "task_kill_enemies", 15)},
                  {task(3, 5, false), item(3, 4, "task_buy_cards", 20)},
                  {task(4, 0, false), item(4, 2, "task_watch_videos", 25)},
                  {task(5, 0, false), item(5, 600, "task_spend_coins", 30)}});
  driver.Wait(0.3F);
  trip.Stop("tasks");
}

/// The lucky wheel before, during and after a spin, with too few gems, its three reveals and remove mode near its end.
void Wheel(Trip& trip) {
  constexpr float kMidSpin = 1.4F;
  constexpr float kSpinEnd = 6.5F;
  constexpr float kRevealEnd = 1.4F;
  constexpr float kRevealBack = 0.12F;  // the card's back as it springs up, before it turns
  Driver& driver = trip.driver;
  Booted(trip, kMidGame);
  GameData::SetDiam(60);
  MainCanvas::Instance()->UpdateUI();
  driver.Wait(0.2F);
  trip.Open("luckySpinBtn");
  trip.Stop("before");
  trip.Tap("freeBtn");
  driver.Wait(kMidSpin);
  trip.Stop("during");
  driver.Wait(kSpinEnd);
  trip.Stop("reveal");
  trip.Tap("closeBtn");
  driver.Wait(0.5F);
  trip.Stop("after");
  GameData::SetDiam(5);
  trip.Remove("LuckSpinPanel");
  trip.Under("UI/LuckSpinPanel");
  driver.Wait(kOpening);
  trip.Stop("short");
  trip.Remove("LuckSpinPanel");

  const auto reveal = [&](const char* name, auto open) {
    open();
    driver.Wait(kRevealBack);
    trip.Stop(fmt::format("{}-back", name));
    driver.Wait(kRevealEnd - kRevealBack);
    trip.Stop(name);
    for (Node* each : Driver::FindAll("closeBtn")) {
      if (auto* shown = each->GetInParents<LuckySpinReveal>()) {
        shown->GetNode().DestroyNow();
        break;
      }
    }
    driver.Frames(1);
  };
  reveal("card", [&] {
    trip.Under("UI/LuckySpinGetCard").Require<LuckySpinGetCardPanel>().card = *CardModel::Instance().GetCardById(1016);
  });
  reveal("coins", [&] { trip.Under("UI/LuckySpinGetDiamAndGold").Require<LuckSpinGetMoney>().Init(1, 1500); });
  reveal("gems", [&] { trip.Under("UI/LuckySpinGetDiamAndGold").Require<LuckSpinGetMoney>().Init(2, 50); });

  for (const auto& [removed, name] :
       {std::pair{"-0-1-2-3-4-5-6-7-8", "remove-3"}, {"-0-1-2-3-4-5-6-7-8-9-10", "remove-1"}}) {
    KeyValueStore::Instance().SetString("RemovedIndex", removed);
    trip.Under("UI/LuckSpinPanel").Require<LuckySpinPanel>().enableRemoveMode = true;
    driver.Wait(kOpening);
    trip.Stop(name);
    trip.Remove("LuckSpinPanel");
  }
}

struct Journey {
  std::string_view name;
  void (*walk)(Trip&);
  bool lessonsDone = true;
};

constexpr std::array kJourneys{
    Journey{"start", Start},
    Journey{"lessons", Lessons, false},
    Journey{"fight", Fight},
    Journey{"modes", Modes},
    Journey{"swarm", Swarm},
    Journey{"collection", Collection},
    Journey{"draws", Draws},
    Journey{"store", Store},
    Journey{"offers", Offers},
    Journey{"pass", Pass},
    Journey{"wheel", Wheel},
    Journey{"cards", Cards},
    Journey{"toasts", Toasts},
    Journey{"lesson-dialogs", LessonDialogs},
    Journey{"spent-store", SpentStore},
    Journey{"more-games", MoreGamesSettings},
    Journey{"feedback", FeedbackSettings},
};

constexpr std::array<std::string_view, kJourneys.size()> kNames = [] {
  std::array<std::string_view, kJourneys.size()> names{};
  for (std::size_t i = 0; i < kJourneys.size(); ++i) names[i] = kJourneys[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> ScreenWalk::Journeys() { return kNames; }

void ScreenWalk::Walk(std::string_view journey, const WalkSetting& setting, const WalkStop& stop) {
  const auto* found = std::ranges::find(kJourneys, journey, &Journey::name);
  if (found == kJourneys.end()) Fail("there is no journey {}", journey);
  const std::optional<LanguageCode> language = LanguageFromTag(setting.language);
  if (!language) Fail("there is no language {}", setting.language);
  Driver driver({.launch = {.size = setting.size, .language = language}, .draws = setting.draws});
  Log::PrintToConsole(false);
  if (found->lessonsDone) Driver::FinishLessons();
  Trip trip{driver, stop, journey};
  try {
    found->walk(trip);
  } catch (const Failure& failure) {
    Fail("the walk {} in {} at {}x{}: {}", journey, setting.language, setting.size.x, setting.size.y, failure.what());
  }
}

void ScreenWalk::WalkAll(const WalkSetting& setting, const WalkStop& stop) {
  for (const std::string_view journey : Journeys()) Walk(journey, setting, stop);
}

}  // namespace ink

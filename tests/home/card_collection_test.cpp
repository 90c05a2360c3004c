/*
 * Plays through the card collection and its pop-ups with a save made to order. A test writes cards
 * with Own and a deck with SetDeck, opens the panel, finds a view by its card id, taps it through
 * the driver, and then reads the save, the widgets and the toasts. Tests with a table of cases
 * reuse one fixture, so a round ends by removing the panel and letting two frames pass before the
 * next. CardPopupTest opens the card pop-up directly, without the panel.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/saved_int.h"
#include "home/cards/battle_card.h"
#include "home/cards/card_popup.h"
#include "home/cards/hero_card.h"
#include "home/cards/hq_card.h"
#include "home/cards/pop_panel.h"
#include "home/cards/troop_card.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/host/screen.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr int kRifleman = 1001;
constexpr int kRpg = 1002;
constexpr int kFlamer = 1003;
constexpr int kTank = 1005;
constexpr int kGrenadier = 1006;
constexpr int kTesla = 1007;   // beyond the troop tab's dot
constexpr int kShield = 1009;  // found from level 4
constexpr int kCaptain = 3001;
constexpr int kLastTroopLevel = 12;

using Deck = std::array<int, GameData::kDeckSlots>;

/// The collection opened from the home screen, with a save made to order.
class CardCollectionTest : public PlayTest {
 protected:
  // English is fixed because some checks compare with literal text, such as "Level 3".
  CardCollectionTest() { LocalizationControl::Instance().SetLanguage(LanguageCode::English); }

  // Writes a card's whole state: its level, its spare copies and whether it has been looked at.
  // Seen is the default, so a card counts as new only when a test asks for it.
  static void Own(int id, int level, int copies, bool seen = true) {
    GameData::SetCardLevel(id, level, false);
    GameData::SetCardCount(id, copies);
    saved::Set(saved::Key("ShowCardcount", id), seen ? 1 : 0);
  }

  // Writes all the slots, the -1 ones too, so nothing of an earlier deck is left.
  static void SetDeck(const Deck& deck) {
    for (int slot = 0; slot < GameData::kDeckSlots; ++slot) GameData::SetBattleCard(slot, deck[slot]);
  }

  static Deck ReadDeck() {
    Deck deck{};
    for (int slot = 0; slot < GameData::kDeckSlots; ++slot) deck[slot] = GameData::GetBattleCard(slot);
    return deck;
  }

  PopPanel& OpenCollection() {
    auto& made = Make<PopPanel>("UI/PopPanel", &MainCanvas::Instance()->GetNode());
    // The Ref turns false once the panel is destroyed, which is how the tests tell that the
    // collection has closed.
    panel = made;
    driver.Wait(0.5F);  // the pop-up springs open
    return made;
  }

  // Returns the first view of the given type and id, or null. Cards of a kind share a node name,
  // so the id decides, and the ViewId overloads cover the differently named members that hold it.
  template <class View>
  static View* FindView(const char* name, int id) {
    for (Node* node : Driver::FindAll(name)) {
      if (auto* view = node->Get<View>(); view != nullptr && ViewId(*view) == id) return view;
    }
    return nullptr;
  }
  static int ViewId(const TroopCard& view) { return view.ID; }
  static int ViewId(const HQCard& view) { return view.CardId; }
  static int ViewId(const HeroCard& view) { return view.ID; }

  /// A real tap on a view's button, once the page has scrolled it into sight.
  void TapView(CardView& view) {
    panel->scroll->Reveal(view.GetNode());
    driver.Frames(2);
    // Without a press point there is nothing to tap; the assertion then ends this helper, but not
    // the test that called it.
    const std::optional<Vec2> point = Driver::PressPoint(view.selfBtn->GetNode());
    ASSERT_TRUE(point.has_value());
    // The press point counts from the bottom, a tap from the top.
    driver.Tap({point->x, static_cast<float>(Screen::Instance().size.y) - point->y});
    driver.Wait(0.5F);
  }

  // Null means that no pop-up is up, which callers use to check that it has closed.
  static Popup* OpenPopup() {
    const std::vector<Node*> found = Driver::FindAll("Popup");
    return found.empty() ? nullptr : found.front()->Get<Popup>();
  }

  /// The texts of the toasts up, which are then cleared away.
  static std::vector<std::string> TakeToasts() {
    std::vector<std::string> texts;
    for (Node* node : Driver::FindAll("GlobalGameTip")) {
      texts.push_back(node->Require<GlobalGameTip>().txtInfo->text);
      node->Destroy();
    }
    return texts;
  }

  static std::string Words(std::string_view key) { return LocalizationControl::Instance().GetString(key); }

  Ref<PopPanel> panel;
};

TEST_F(CardCollectionTest, TheEquipButtonFillsTheFirstEmptySlotOrTakesTheCardOut) {
  const struct {
    const char* name;
    Deck before;
    int card;
    bool fromDeck;  ///< tapped on its deck slot rather than in the grid
    Deck after;
    bool closes;
    const char* toast;
  } cases[] = {
      {"into the first gap", {kRifleman, -1, kFlamer, -1}, kRpg, false, {kRifleman, kRpg, kFlamer, -1}, true, nullptr},
      {"into a full deck",
       {kRifleman, kRpg, kFlamer, kTank},
       kGrenadier,
       false,
       {kRifleman, kRpg, kFlamer, kTank},
       false,
       "notice_battledeckfull"},
      {"out, the rest moving up", {kRifleman, kFlamer, -1, -1}, kRifleman, true, {kFlamer, -1, -1, -1}, true, nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // All five cards are owned in each round, so a card's place in the grid depends on the deck
    // alone.
    for (const int id : {kRifleman, kRpg, kFlamer, kTank, kGrenadier}) Own(id, 1, 0);
    SetDeck(each.before);
    OpenCollection();
    if (each.fromDeck) {
      TapView(*Driver::FindAll("BattleCard0").front()->Get<BattleCard>());
    } else {
      TroopCard* view = FindView<TroopCard>("TroopCard", each.card);
      ASSERT_NE(view, nullptr);
      TapView(*view);
    }
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(OpenPopup()->stateText->text, Words(each.fromDeck ? "ui_cardinfo_removecard" : "ui_cardinfo_equipcard"));
    // Clears earlier toasts, so that those read after the tap come from the equip button.
    TakeToasts();
    driver.Tap("equipBtn");
    driver.Frames(2);

    EXPECT_EQ(ReadDeck(), each.after);
    EXPECT_EQ(OpenPopup() == nullptr, each.closes);
    const std::vector<std::string> toasts = TakeToasts();
    // Expects exactly one toast or none; a null toast in the table stands for none.
    EXPECT_EQ(toasts, each.toast != nullptr ? std::vector{Words(each.toast)} : std::vector<std::string>{});
    if (each.fromDeck) {
      // The save also keeps the card that was just taken out.
      EXPECT_EQ(GameData::DefaultHole(), each.card);
    }
    // The grid shows exactly the cards that are not in the deck; the slots show the deck.
    for (const int id : {kRifleman, kRpg, kFlamer, kTank, kGrenadier}) {
      const bool inDeck = std::ranges::find(each.after, id) != each.after.end();
      EXPECT_EQ(FindView<TroopCard>("TroopCard", id) == nullptr, inDeck) << id;
    }
    for (int slot = 0; slot < GameData::kDeckSlots; ++slot) {
      EXPECT_EQ(Driver::FindAll(fmt::format("BattleCard{}", slot)).front()->Get<BattleCard>()->id, each.after[slot]);
    }
    // The refused equip leaves the pop-up open, and it has to go before the next round looks for
    // one.
    if (OpenPopup() != nullptr) driver.Tap("Popup/CloseBtn");
    panel->GetNode().Destroy();
    driver.Frames(2);
  }
}

TEST_F(CardCollectionTest, TheCollectionWillNotCloseOnAnEmptyDeck) {
  Own(kRifleman, 1, 0);
  SetDeck({kRifleman, -1, -1, -1});
  PopPanel& pop = OpenCollection();
  pop.TagClick(2);
  TapView(*Driver::FindAll("BattleCard0").front()->Get<BattleCard>());
  driver.Tap("equipBtn");
  driver.Frames(2);
  // An empty deck is the precondition for all that follows, hence an assertion that stops the
  // test.
  ASSERT_EQ(ReadDeck(), (Deck{-1, -1, -1, -1}));
  // Asks for another tab first, so that the turn to the troops below is the work of the close
  // button. The toasts are cleared for the same reason.
  pop.TagClick(3);
  TakeToasts();

  driver.Tap("PopPanel/CloseBtn");
  driver.Frames(2);
  ASSERT_TRUE(panel);
  EXPECT_EQ(TakeToasts(), std::vector{Words("notice_nocardindeck")});
  // It turns to the troops, where a card can go back in.
  EXPECT_TRUE(pop.troopPanel->IsActive());
  // While the troop panel shows, its own tab button is hidden.
  EXPECT_FALSE(pop.troopTagBtn->IsActive());
  EXPECT_FALSE(pop.hqPanel->IsActive());
  EXPECT_FALSE(pop.heroPanel->IsActive());

  // One card back in the deck is enough for the collection to close.
  TapView(*FindView<TroopCard>("TroopCard", kRifleman));
  driver.Tap("equipBtn");
  driver.Frames(2);
  driver.Tap("PopPanel/CloseBtn");
  driver.Frames(2);
  EXPECT_FALSE(panel);
}

TEST_F(CardCollectionTest, TabDotsLightForUpgradesAndNewCardsInTheirRanges) {
  const struct {
    const char* name;
    // Runs on top of the common save set in the loop, so a case writes just what it differs in.
    std::function<void()> save;
    bool troop;
    bool base;
    bool hero;
  } cases[] = {
      {"the starter cards", [] {}, false, false, false},
      {"copies enough for a troop", [] { Own(kFlamer, 1, 1); }, true, false, false},
      {"a troop card never looked at", [] { Own(kTank, 1, 0, false); }, true, false, false},
      {"a troop beyond the tab's range", [] { Own(kTesla, 1, 5); }, false, false, false},
      {"copies at the last level", [] { Own(kRpg, kLastTroopLevel, 50); }, false, false, false},
      {"a new tower", [] { Own(kTowerCard, 1, 0, false); }, false, true, false},
      {"ink copies", [] { Own(kInkCard, 1, 3); }, false, true, false},
      {"a commander without the coins",
       [] {
         Own(kCaptain, 1, 5);
         GameData::SetCoin(0);
       },
       false, false, false},
      {"a commander with the coins",
       [] {
         Own(kCaptain, 1, 5);
         GameData::SetCoin(5000);
       },
       false, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Level 0, no copies and already seen: these cards light no dot by themselves, and nothing
    // carries over from the round before.
    for (const int id : {kRpg, kFlamer, kTank, kTesla, kCaptain, kTowerCard}) Own(id, 0, 0);
    Own(kInkCard, 1, 0);
    GameData::SetCurrentLevel(20);
    // Has to follow the resets above, which would otherwise wipe it, and to come before the panel
    // opens.
    each.save();
    PopPanel& pop = OpenCollection();
    EXPECT_EQ(pop.troopRed->IsActive(), each.troop);
    EXPECT_EQ(pop.hqRed->IsActive(), each.base);
    EXPECT_EQ(pop.heroRed->IsActive(), each.hero);
    pop.GetNode().Destroy();
    driver.Frames(2);
  }
  // A commander whose copies pay but whose coins do not still bobs its arrow in the grid.
  Own(kCaptain, 1, 5);
  GameData::SetCoin(0);
  OpenCollection().TagClick(3);
  driver.Frames(2);
  const HeroCard* captain = FindView<HeroCard>("HeroCard", kCaptain);
  ASSERT_NE(captain, nullptr);
  EXPECT_TRUE(captain->isCanUpLevel);
}

TEST_F(CardCollectionTest, ACardNotOwnedSaysWhenItCanBeFound) {
  const struct {
    int level;
    const char* words;
    bool levelShown;
    bool opens;
  } cases[] = {
      {3, "ui_units_cards_locked", true, false},
      {4, "ui_units_cards_tobefound", false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    GameData::SetCurrentLevel(each.level);
    OpenCollection();
    TroopCard& view = *FindView<TroopCard>("TroopCard", kShield);
    EXPECT_TRUE(view.lockMask->IsActive());
    EXPECT_FALSE(view.Frame->IsActive());
    EXPECT_EQ(view.LevelLock->text, Words(each.words));
    EXPECT_EQ(view.lockLevelText->IsActive(), each.levelShown);
    if (each.levelShown) {
      // The text names the last level before the card can be found: 3 for one found from level 4.
      EXPECT_EQ(view.lockLevelText->text, "Level 3");
    }
    TakeToasts();
    TapView(view);
    Popup* pop = OpenPopup();
    ASSERT_EQ(pop != nullptr, each.opens);
    if (pop == nullptr) {
      EXPECT_EQ(TakeToasts(), std::vector{LocalizationControl::Instance().Format("notice_cardlocked", {"3"})});
    } else {
      // Only the way to the store; closing it marks nothing as seen.
      EXPECT_TRUE(pop->mallBtn->IsActive());
      EXPECT_FALSE(pop->equipBtn->IsActive());
      EXPECT_FALSE(pop->upGradeBtn->IsActive());
      // No count of copies toward a level it does not have, but how to come by it.
      EXPECT_FALSE(pop->progress->IsActive());
      EXPECT_TRUE(pop->lockNote->IsActive());
      driver.Tap("Popup/CloseBtn");
      driver.Frames(2);
      // 0 is the value that Own writes for a card not yet looked at.
      EXPECT_EQ(GameData::GetShowCardcount(kShield), 0);
    }
    panel->GetNode().Destroy();
    driver.Frames(2);
  }
}

TEST_F(CardCollectionTest, TheSwitchTurnsEveryViewBetweenLevelAndPowerAndIsRemembered) {
  Own(kFlamer, 2, 0);
  Own(kCaptain, 1, 0);
  // Fills the commander's slot, and the next line one deck slot, so the switch has views outside
  // the grid to change.
  GameData::SetHeroBattleCard(kCaptain);
  SetDeck({kRifleman, -1, -1, -1});
  // Checks that a view shows one of the two texts and hides the other, across the grid, the first
  // deck slot and the commander's slot.
  const auto showsPower = [](bool power) {
    int views = 0;
    for (const char* name : {"TroopCard", "BattleCard0", "BattleHeroCard"}) {
      for (Node* node : Driver::FindAll(name)) {
        const CardView& view = node->Require<CardView>();
        ++views;
        EXPECT_EQ(view.PowerText->IsActive(), power) << name;
        EXPECT_EQ(view.LVText->IsActive(), !power) << name;
      }
    }
    // Without a lower bound on the count, the check would also pass if the search found no views.
    EXPECT_GT(views, 3);
  };
  PopPanel& pop = OpenCollection();
  showsPower(false);
  // Kept as a reference and read again after the tap, so it follows the text as the switch changes
  // it.
  const Text& label = *pop.changeShowBtn->GetNode().Children().front()->Get<Text>();
  EXPECT_EQ(label.text, Words("ui_units_btn_showpower"));
  driver.Tap("changeShowBtn");
  driver.Frames(2);
  showsPower(true);
  EXPECT_EQ(label.text, Words("ui_units_btn_showlevel"));
  driver.Tap("PopPanel/CloseBtn");
  driver.Frames(2);

  // A collection opened later starts with the last choice; a second press goes back to levels.
  OpenCollection();
  showsPower(true);
  driver.Tap("changeShowBtn");
  driver.Frames(2);
  showsPower(false);
  EXPECT_FALSE(GameData::IsShowPower());
}

TEST_F(CardCollectionTest, TheCommanderTabOpensAfterLevelTen) {
  for (const int level : {10, 11}) {
    SCOPED_TRACE(level);
    GameData::SetCurrentLevel(level);
    PopPanel& pop = OpenCollection();
    TakeToasts();
    driver.Tap("heroTagBtn");
    driver.Frames(2);
    EXPECT_EQ(pop.heroPanel->IsActive(), level == 11);
    // The refused tap at level 10 brings one toast; at 11 the tab opens in silence.
    EXPECT_EQ(TakeToasts().size(), level == 11 ? 0U : 1U);
    pop.GetNode().Destroy();
    driver.Frames(2);
  }
}

TEST_F(CardCollectionTest, ACommanderOpensUpCloseOverTheCollection) {
  GameData::SetCurrentLevel(11);
  // Unseen and with copies to spend; with the coins on the next line the commander is both new and
  // ready for an upgrade.
  Own(kCaptain, 1, 5, false);
  GameData::SetCoin(5000);
  PopPanel& pop = OpenCollection();
  pop.TagClick(3);
  driver.Frames(2);
  HeroCard& view = *FindView<HeroCard>("HeroCard", kCaptain);
  EXPECT_TRUE(view.newRed->IsActive());
  TapView(view);

  const MainCanvas& canvas = *MainCanvas::Instance();
  const std::vector<Node*> popups = Driver::FindAll("HeroPopup");
  ASSERT_EQ(popups.size(), 1U);
  EXPECT_EQ(popups.front()->Parent(), canvas.modelUI.Get());
  // Drawn over the collection, with the backdrop between them.
  const Node& backdrop = *Driver::FindAll("HeroPopupBG").front();
  EXPECT_GT(backdrop.SiblingIndex(), pop.GetNode().SiblingIndex());
  // The layer that holds the pop-up has to come directly after the backdrop, or the backdrop would
  // cover it.
  EXPECT_EQ(canvas.modelUI->SiblingIndex(), backdrop.SiblingIndex() + 1);

  // The coins that its upgrade spends leave the collection's balance at once.
  driver.Tap("HeroPopup/upGradeBtn");
  driver.Frames(1);
  // Proves that the upgrade went through; otherwise both sides of the next check could still be
  // 5000.
  ASSERT_LT(GameData::Coin(), 5000);
  EXPECT_EQ(pop.coinText->text, std::to_string(GameData::Coin()));

  // Closing it marks the commander as seen, and the collection redraws.
  driver.Tap("HeroPopup/CloseBtn");
  driver.Frames(2);
  EXPECT_TRUE(Driver::FindAll("HeroPopupBG").empty());
  EXPECT_FALSE(view.newRed->IsActive());
}

TEST_F(CardCollectionTest, TheEquipAndUpgradeLessonsLeadThroughTheCollection) {
  const struct {
    const char* name;
    // Function pointers let one test body run both lessons, each with its own saved counter.
    int (*counter)();
    void (*setCounter)(int);
    int start;
    int copies;
    const char* action;  ///< the pop-up's button that the lesson asks for
  } cases[] = {
      {"equipping", GuideData::GuideMall, GuideData::SetGuideMall, 2, 0, "equipBtn"},
      {"upgrading", GuideData::GuideUpgrade, GuideData::SetGuideUpgrade, 1, 1, "upGradeBtn"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    GuideData::SetGuideMall(GuideData::kDone);
    GuideData::SetGuideUpgrade(GuideData::kDone);
    // Both lessons are first marked done, then one is put back to its start, so the other cannot
    // step in.
    each.setCounter(each.start);
    Own(kFlamer, 1, each.copies);
    SetDeck({kRifleman, -1, -1, -1});
    const auto pointsAt = [](const Node& node) {
      // A failed assertion here returns from the lambda alone, which is enough to skip the next
      // line when there is no mask.
      ASSERT_TRUE(GuideController::HaveGuideMask());
      EXPECT_EQ(GuideController::Instance().srcUI.Get(), &node);
    };

    OpenCollection();
    TroopCard& card = *FindView<TroopCard>("TroopCard", kFlamer);
    // The counter moves as the panel opens, before the card is tapped: from 2 to 3 for equipping,
    // from 1 to 2 for upgrading.
    EXPECT_EQ(each.counter(), each.start + 1);
    pointsAt(card.GetNode());
    // The card is brought to the front of the grid and scrolling is off, so it stays where the
    // mask points.
    EXPECT_EQ(card.GetNode().SiblingIndex(), 0);
    EXPECT_FALSE(panel->scroll->IsEnabled());

    TapView(card);
    Popup& pop = *OpenPopup();
    EXPECT_EQ(each.counter(), each.start + 2);
    // The std::string makes this compare characters; two const char pointers would compare
    // addresses.
    pointsAt(each.action == std::string("equipBtn") ? pop.equipBtn->GetNode() : pop.upGradeBtn->GetNode());
    // The overlay made for the card lies over the pop-up opened after it.
    EXPECT_GT(GuideController::Instance().GetNode().SiblingIndex(), pop.GetNode().SiblingIndex());
    driver.Tap(each.action);
    driver.Frames(2);
    if (OpenPopup() != nullptr) {
      // An upgrade leaves the pop-up up, pointing at its close button.
      EXPECT_EQ(each.counter(), each.start + 3);
      pointsAt(pop.CloseBtn->GetNode());
      driver.Tap("Popup/CloseBtn");
      driver.Frames(2);
    }
    // Equipping starts at 2 and goes to 3 on opening, 4 on the card and 5 once equipped, which
    // also closes the pop-up. Upgrading starts at 1 and goes to 2, 3, 4 on the upgrade and 5 when
    // the pop-up is closed. Both therefore reach the panel's close button at 5.
    const int closeStep = each.start + (each.copies > 0 ? 4 : 3);
    EXPECT_EQ(each.counter(), closeStep);
    pointsAt(panel->CloseBtn->GetNode());
    EXPECT_TRUE(panel->scroll->IsEnabled());

    driver.Tap("PopPanel/CloseBtn");
    driver.Frames(2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(each.counter(), closeStep + 1);
    ASSERT_TRUE(GuideController::HaveGuideMask());
    // With the collection gone, the mask has to point at something inside the home screen.
    EXPECT_TRUE(GuideController::Instance().srcUI->IsInside(MainCanvas::Instance()->homeUI->GetNode()));
    // Takes the mask away, so the next lesson does not start with one left over from this.
    GuideController::Instance().ClearGuide();
    driver.Frames(2);
  }
}

/// A card pop-up opened as the collection's views open it.
class CardPopupTest : public CardCollectionTest {
 protected:
  // Looks up the row for the level in the save, so Own has to come first. The second argument of
  // InitUI is true at level 0, a card not owned.
  Popup& OpenTroop(int id) {
    Popup& pop = Popup::Open();
    pop.InitUI(*TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, GameData::GetCardLevel(id)),
               GameData::GetCardLevel(id) == 0);
    driver.Wait(0.5F);
    return pop;
  }
  Popup& OpenBase(int id) {
    Popup& pop = Popup::Open();
    pop.InitUI(*BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(id, GameData::GetCardLevel(id)),
               GameData::GetCardLevel(id) == 0);
    driver.Wait(0.5F);
    return pop;
  }
};

TEST_F(CardPopupTest, UpgradingSpendsTheCopiesAndShowsTheNextLevel) {
  const TroopCardUpgradeModel& rows = TroopCardUpgradeModel::Instance();
  // The row of a level holds the price of leaving it: level 3's row gives the copies needed to
  // reach 4. The card is given exactly that many, so the count must end at 0.
  const int cost = rows.GetTroopCardUpgradeByIdLevel(kFlamer, 3)->CardLevelupRequires;
  const int nextCost = rows.GetTroopCardUpgradeByIdLevel(kFlamer, 4)->CardLevelupRequires;
  Own(kFlamer, 3, cost);
  Popup& pop = OpenTroop(kFlamer);
  EXPECT_TRUE(pop.isCanUpLevel);
  // Drops the events so far, so that the sound found later belongs to the upgrade.
  driver.TakeEvents();
  driver.Tap("upGradeBtn");
  driver.Frames(2);
  EXPECT_EQ(GameData::GetCardLevel(kFlamer), 4);
  EXPECT_EQ(GameData::GetCardCount(kFlamer), 0);
  EXPECT_EQ(pop.LVText->text, "Lv.4");
  EXPECT_EQ(pop.FrameText->text, fmt::format("0/{}", nextCost));
  EXPECT_FALSE(pop.isCanUpLevel);
  EXPECT_EQ(pop.hpText->text, fmt::format("{}", rows.GetTroopCardUpgradeByIdLevel(kFlamer, 4)->CardHP));
  const auto events = driver.TakeEvents();
  EXPECT_TRUE(std::ranges::any_of(
      events, [](const Driver::Event& event) { return event.kind == "sound" && event.name == "Sound/CardUpgrade"; }));

  // Too few copies now, and at the last level never: a toast, and nothing spent.
  for (const int level : {4, kLastTroopLevel}) {
    SCOPED_TRACE(level);
    // The 40 copies at the last level show that the refusal there is not for want of copies.
    Own(kFlamer, level, level == kLastTroopLevel ? 40 : 0);
    Popup& again = level == 4 ? pop : OpenTroop(kFlamer);
    // Own changes the save behind the open pop-up, which has to be told to read it again.
    again.UpdateUI();
    TakeToasts();
    driver.Tap("upGradeBtn");
    driver.Frames(2);
    EXPECT_EQ(GameData::GetCardLevel(kFlamer), level);
    EXPECT_EQ(TakeToasts(), std::vector{Words("notice_getcardinstore")});
    if (level == kLastTroopLevel) {
      EXPECT_EQ(again.FrameText->text, Words("ui_units_cards_maxlevel"));
      EXPECT_FALSE(again.FrameArrow->IsActive());
    }
    // The next round opens a pop-up of its own and taps by name, so this one must be gone by then.
    driver.Tap("Popup/CloseBtn");
    driver.Frames(2);
  }
}

TEST_F(CardPopupTest, EachKindOfCardShowsItsOwnStats) {
  const BaseCardUpgradeModel& bases = BaseCardUpgradeModel::Instance();
  const struct {
    int id;
    bool ink;
    bool hp;
    bool attack;  ///< with range and speed
  } cases[] = {
      {kHeadquartersCard, false, true, false},
      {kTowerCard, false, false, true},
      {kInkCard, true, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    Own(each.id, 1, 0);
    Popup& pop = OpenBase(each.id);
    const BaseCardUpgradeVO& row = *bases.GetBaseCardUpgradeByIdLevel(each.id, 1);
    EXPECT_EQ(pop.inkPanel->IsActive(), each.ink);
    // The ink card swaps the whole panel, so the single stats of the normal one are checked just
    // for the other cards.
    EXPECT_EQ(pop.normalPanel->IsActive(), !each.ink);
    EXPECT_FALSE(pop.equipBtn->IsActive());
    if (each.ink) {
      EXPECT_EQ(pop.volText->text, fmt::format("{}", row.InkVolume));
      EXPECT_EQ(pop.regeText->text, fmt::format("{}", row.InkRegenration));
    } else {
      EXPECT_EQ(pop.hpPanel->IsActive(), each.hp);
      EXPECT_EQ(pop.atkPanel->IsActive(), each.attack);
      EXPECT_EQ(pop.rangePanel->IsActive(), each.attack);
      EXPECT_EQ(pop.speedPanel->IsActive(), each.attack);
      EXPECT_FALSE(pop.inkCostPanel->IsActive());
    }
    if (each.attack) {
      // CardAtkSpd holds the seconds between attacks, so the speed shown is its inverse, with one
      // decimal.
      EXPECT_EQ(pop.speedText->text, fmt::format("{:.1f}", 1 / row.CardAtkSpd));
      // The third stat stands alone in the middle of its row, below the other two.
      const float middle = pop.normalPanel->Position().x;
      // The attack panel's distance from the middle serves as the unit: the third stat may be off
      // by less than a tenth of it, whatever the scale of the screen.
      const float column = std::abs(pop.atkPanel->Position().x - middle);
      EXPECT_LT(std::abs(pop.speedPanel->Position().x - middle), column / 10);
      EXPECT_LT(pop.speedPanel->Position().y, pop.atkPanel->Position().y);
    }
    pop.CloseClick();
    driver.Frames(2);
  }

  // A troop shows its ink and no range; one that never attacks has a speed of "0", and halves round up.
  const struct {
    float secondsBetween;
    float ink;
    const char* speed;
    const char* inkCost;
  } troops[] = {
      {0, 2.6F, "0", "3"},
      {0.8F, 2.5F, "1.3", "3"},
      {1.3F, 3.4F, "0.8", "3"},
  };
  for (const auto& each : troops) {
    SCOPED_TRACE(each.speed);
    // A copy, so the values set below do not reach the shared table.
    TroopCardUpgradeVO row = *TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(kRifleman, 1);
    row.CardAtkSpd = each.secondsBetween;
    row.InkConsume = each.ink;
    Popup& pop = Popup::Open();
    pop.InitUI(row, false);
    driver.Frames(2);
    // 1 / 0.8 is 1.25 and shows as 1.3; 1 / 1.3 is about 0.77 and shows as 0.8. An interval of 0
    // has no inverse, so it needs its own text. Ink is shown whole: 2.5 and 2.6 become 3, and so
    // does 3.4.
    EXPECT_EQ(pop.speedText->text, each.speed);
    EXPECT_EQ(pop.inkCostText->text, each.inkCost);
    EXPECT_TRUE(pop.inkCostPanel->IsActive());
    EXPECT_FALSE(pop.rangePanel->IsActive());
    pop.CloseClick();
    driver.Frames(2);
  }
}

}  // namespace
}  // namespace ink

#include "home/draws/get_card_panel.h"

#include <algorithm>

#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "core/message_center.h"
#include "data/draws/pool_models.h"
#include "data/save/game_data.h"
#include "home/cards/rarity_look.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

using Type = Enums::GetCardType;

/// Long enough for the pop-up to open and the card to flip and settle.
constexpr float kRevealSeconds = 1.5F;
/// A moment after the pop-up has opened, with the card still turning.
constexpr float kMidReveal = 0.35F;

bool InPool(const CardPool& pool, int id) {
  return std::ranges::any_of(pool.Rows(), [id](const BoxVO& row) { return row.CardId == id; });
}

/// Copies held of a card, counting the first as the level it gave.
int Held(int id) { return std::min(GameData::GetCardLevel(id), 1) + GameData::GetCardCount(id); }

/// The home screen with a draw opened as its openers open one: made under the root canvas and told its source in the
/// same frame.
class GetCardPanelTest : public PlayTest {
 protected:
  GetCardPanelTest() {
    driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Watch;
    MessageCenter::Instance().Register(MessageName::UpdateMall, {&driver, [this](const MessageData*) { ++refreshes; }});
  }

  GetCardPanel& Open(Type type, bool showFree = false, std::optional<CardVO> fixed = {}) {
    auto& made = Make<GetCardPanel>("UI/GetCardPanel", &MainCanvas::Instance()->GetNode());
    made.getCardType = type;
    made.showFree = showFree;
    made.totleCard = std::move(fixed);
    pop = made;
    return made;
  }
  GetCardPanel& Reveal(Type type, bool showFree = false, std::optional<CardVO> fixed = {}) {
    GetCardPanel& made = Open(type, showFree, std::move(fixed));
    driver.Wait(kRevealSeconds);
    return made;
  }
  bool Open() const { return pop && !pop->GetNode().IsDoomed(); }

  static GuideController& Guide() { return GuideController::Instance(); }

  /// The card lesson's first step, as the victory screen starts it: words on the home screen's card pack, whose press
  /// leaves the overlay taking every touch until the draw moves the lesson on. The pack opens the draw.
  void PressBuyCards() {
    Guide().ShowMallGuide();
    driver.Frames(1);
    GameData::SetCoin(GameData::CardPackPrice());
    driver.Tap("buyCards");
    const std::vector<Node*> draws = Driver::FindAll("GetCardPanel");
    ASSERT_EQ(draws.size(), 1U);
    pop = draws.front()->Require<GetCardPanel>();
    ASSERT_EQ(pop->getCardType, Type::Buy);
  }

  Ref<HomeUI> home = MainCanvas::Instance()->homeUI;

  Ref<GetCardPanel> pop;
  int refreshes = 0;
};

TEST_F(GetCardPanelTest, EachTypeDrawsFromItsPool) {
  GuideData::GuideOver();
  const struct {
    Type type;
    const CardPool* pool;
    int draws;
  } cases[] = {
      {Type::Buy, &BuyBoxModel::Instance(), 1},
      {Type::NormalTreasure, &NormalBoxModel::Instance(), 1},
      {Type::MaxTreasure, &PrimeBoxModel::Instance(), 3},
      {Type::ADPool, &PoolADModel::Instance(), 1},
      {Type::BeginPool, &PoolBeginnerModel::Instance(), 1},
      {Type::GemPool, &PoolGemModel::Instance(), 1},
      {Type::Gem10Pool, &BuyBoxModel::Instance(), 1},
      {static_cast<Type>(42), &BuyBoxModel::Instance(), 1},
      {Type::heroPool, &PoolGemCommanderModel::Instance(), 1},
      {Type::commanderPackPool, &PoolCommanderPackModel::Instance(), 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    const GetCardPanel& shown = Reveal(each.type);
    const bool commander = each.type == Type::heroPool || each.type == Type::commanderPackPool;
    EXPECT_EQ(shown.ShowsCommander(), commander);
    const int id = commander ? shown.commonder.CardId : shown.card.CardId;
    EXPECT_TRUE(InPool(*each.pool, id)) << id;
    EXPECT_EQ(shown.CardCount, each.draws);
    EXPECT_GE(GameData::GetCardLevel(id), 1);
    // The face is the card's: its picture, its name and the title of its rarity.
    EXPECT_TRUE(shown.icon->IsActive());
    EXPECT_FALSE(shown.nameText->text.empty());
    EXPECT_FALSE(shown.titleText->text.empty());
    pop->GetNode().DestroyNow();
  }
}

TEST_F(GetCardPanelTest, AFixedCardTakesThePlaceOfTheDrawOnlyWithAnId) {
  GuideData::GuideOver();
  const CardVO tank = *CardModel::Instance().GetCardById(1008);
  const GetCardPanel& fixed = Reveal(Type::MaxTreasure, false, tank);
  EXPECT_EQ(fixed.card.CardId, tank.CardId);
  EXPECT_EQ(fixed.CardCount, 1);
  // One card, so no count of cards over it.
  EXPECT_FALSE(fixed.countText->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(GameData::GetCardLevel(tank.CardId), 1);
  pop->GetNode().DestroyNow();

  // A rarity beyond the four reads as common and, with no burst of its name, has none.
  CardVO odd = tank;
  odd.CardRarity = 7;
  const GetCardPanel& strange = Reveal(Type::Buy, false, odd);
  EXPECT_EQ(strange.titleText->text, LocalizationControl::Instance().GetString("general_rarity_common"));
  EXPECT_EQ(strange.titleImage->color, RarityLook::Of(0).color);
  EXPECT_TRUE(strange.StarBox->Children().empty());
  pop->GetNode().DestroyNow();

  for (const int none : {0, -3}) {
    CardVO empty = tank;
    empty.CardId = none;
    const GetCardPanel& drawn = Reveal(Type::heroPool, false, empty);
    EXPECT_TRUE(InPool(PoolGemCommanderModel::Instance(), drawn.commonder.CardId));
    pop->GetNode().DestroyNow();
  }
}

TEST_F(GetCardPanelTest, LessonsFixTheCard) {
  const struct {
    const char* name;
    Type type;
    int mall, upgrade, store;
    int card;  ///< 0: any of the type's pool
    int storeAfter;
  } cases[] = {
      {"the first coin pack", Type::Buy, 0, 0, 0, GetCardPanel::kLessonCard, 0},
      {"the coin pack before the upgrade lesson", Type::Buy, -1, 0, 0, GetCardPanel::kLessonCard, 0},
      {"the coin pack after both", Type::Buy, -1, -1, 0, 0, 0},
      {"the store lesson's gem pack", Type::GemPool, -1, -1, 2, GetCardPanel::kStoreLessonCard, -1},
      {"a gem pack before the store lesson's step", Type::GemPool, -1, -1, 1, 0, 1},
      {"a fixed card is never replaced", Type::Buy, 0, 0, 0, 1008, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    GuideData::SetGuideMall(each.mall);
    GuideData::SetGuideUpgrade(each.upgrade);
    GuideData::SetGuideStore(each.store);
    std::optional<CardVO> fixed;
    if (std::string_view(each.name).starts_with("a fixed")) fixed = *CardModel::Instance().GetCardById(each.card);
    // Twice, since the lesson's card comes again until the lesson moves on.
    for (int time = 0; time < 2; ++time) {
      const GetCardPanel& shown = Open(each.type, false, fixed);
      driver.Frames(2);
      if (each.card != 0) {
        EXPECT_EQ(shown.card.CardId, each.card);
      } else {
        const CardPool& pool =
            each.type == Type::Buy ? static_cast<const CardPool&>(BuyBoxModel::Instance()) : PoolGemModel::Instance();
        EXPECT_TRUE(InPool(pool, shown.card.CardId));
      }
      pop->GetNode().DestroyNow();
      if (each.storeAfter == -1) break;  // the lesson is over after one
    }
    EXPECT_EQ(GuideData::GuideStore(), each.storeAfter);
  }
}

TEST_F(GetCardPanelTest, ADrawSavesTheCardAndAVideoOneMoreCopy) {
  GuideData::GuideOver();
  const CardVO tank = *CardModel::Instance().GetCardById(1008);
  ASSERT_EQ(GameData::GetCardLevel(tank.CardId), 0);

  Reveal(Type::Buy, false, tank);
  EXPECT_EQ(GameData::GetCardLevel(tank.CardId), 1);
  EXPECT_EQ(GameData::GetCardCount(tank.CardId), 0);
  EXPECT_FALSE(pop->freeMoreBtn->IsActive());
  driver.Tap("closeBtn");

  Reveal(Type::Buy, true, tank);
  EXPECT_EQ(GameData::GetCardLevel(tank.CardId), 1);
  EXPECT_EQ(GameData::GetCardCount(tank.CardId), 1);

  // A failed video changes nothing and leaves the offer up.
  driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Fail;
  driver.Tap("freeMoreBtn");
  driver.Wait(0.2F);
  EXPECT_EQ(GameData::GetCardCount(tank.CardId), 1);
  EXPECT_TRUE(pop->freeMoreBtn->IsActive());
  EXPECT_EQ(Driver::FindAll("GlobalGameTip").size(), 1U);

  // A watched one saves a copy more, once however often the button was pressed before the answer came, replays the
  // reveal and takes the offer away.
  driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Watch;
  pop->MoreFreeClick();
  pop->MoreFreeClick();
  driver.Frames(2);
  EXPECT_EQ(GameData::GetCardCount(tank.CardId), 2);
  EXPECT_FALSE(pop->Revealed());
  EXPECT_FALSE(pop->freeMoreBtn->IsActive());
  EXPECT_FALSE(pop->showFree);
  driver.Wait(kRevealSeconds);
  EXPECT_TRUE(pop->Revealed());

  // Without a video to show, there is no offer.
  driver.Tap("closeBtn");
  driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::None;
  Reveal(Type::Buy, true, tank);
  EXPECT_FALSE(pop->freeMoreBtn->IsActive());
}

TEST_F(GetCardPanelTest, ItsButtonsComeInOnceTheCardLiesFaceUp) {
  GuideData::GuideOver();
  const CardVO tank = *CardModel::Instance().GetCardById(1008);
  Open(Type::Buy, true, tank);
  const auto shown = [](const Ref<Button>& button) { return button->GetNode().Require<CanvasGroup>().Alpha(); };
  driver.Wait(kMidReveal);
  EXPECT_EQ(shown(pop->closeBtn), 0);
  EXPECT_EQ(shown(pop->freeMoreBtn), 0);
  driver.Wait(kRevealSeconds);
  EXPECT_EQ(shown(pop->closeBtn), 1);
  EXPECT_EQ(shown(pop->freeMoreBtn), 1);

  // The copy that a video adds is revealed again, and the button keeps out of its way once more.
  pop->MoreFreeClick();
  driver.Wait(kMidReveal);
  EXPECT_LT(shown(pop->closeBtn), 0.5F);
  driver.Wait(kRevealSeconds);
  EXPECT_EQ(shown(pop->closeBtn), 1);
}

TEST_F(GetCardPanelTest, ThePrimeCrateShowsThreeDrawsAndRefreshesOnTheThirdClose) {
  GuideData::GuideOver();
  int before = 0;
  for (const BoxVO& row : PrimeBoxModel::Instance().Rows()) before += Held(row.CardId);
  const auto held = [before] {
    int now = 0;
    for (const BoxVO& row : PrimeBoxModel::Instance().Rows()) now += Held(row.CardId);
    return now - before;
  };

  // The crate says which of its three cards is up, and its button leads on to the next until the last.
  const LocalizationControl& texts = LocalizationControl::Instance();
  const auto expectShown = [this, &texts](int shown, const char* button) {
    EXPECT_TRUE(pop->countText->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(pop->countText->text, texts.Format("ui_draw_crate_count", {std::to_string(shown), "3"}));
    EXPECT_EQ(pop->closeBtn->GetNode().Find("Text")->Require<Text>().text, texts.GetString(button));
  };
  Reveal(Type::MaxTreasure);
  EXPECT_EQ(held(), 1);
  expectShown(1, "ui_draw_next");
  for (const int left : {2, 1}) {
    driver.Tap("closeBtn");
    EXPECT_TRUE(Open());
    EXPECT_EQ(pop->CardCount, left);
    EXPECT_EQ(held(), 4 - left);
    EXPECT_EQ(refreshes, 0);
    driver.Wait(kRevealSeconds);
    expectShown(4 - left, left > 1 ? "ui_draw_next" : "result_claim");
  }
  driver.Tap("closeBtn");
  driver.Frames(1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(held(), 3);
}

TEST_F(GetCardPanelTest, TheCardLessonMovesOnAtTheRevealAndAtTheClose) {
  const struct {
    const char* name;
    float closeAfter;
    int mallAtClose;
    bool pointsAtClose;
  } cases[] = {
      {"after the reveal", kRevealSeconds, 1, true},
      // Closed while the card still turns, the lesson goes on as if the reveal had ended.
      {"during the reveal", kMidReveal, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    GuideData::SetGuideMall(0);
    GameData::SetBattleCard(1, -1);
    PressBuyCards();
    driver.Wait(each.closeAfter);
    EXPECT_EQ(GuideData::GuideMall(), each.mallAtClose);
    EXPECT_EQ(Guide().srcUI.Get() == &pop->closeBtn->GetNode(), each.pointsAtClose);
    driver.Tap("closeBtn");
    driver.Frames(1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(GuideData::GuideMall(), 2);
    // The overlay has moved on to the collection's button, and a touch there reaches it.
    ASSERT_TRUE(GuideController::HaveGuideMask());
    EXPECT_EQ(Guide().srcUI.Get(), &home->tRoopButton->GetNode());
    EXPECT_TRUE(Driver::PressPoint(home->tRoopButton->GetNode()));
    Guide().ClearGuide();
    driver.Frames(1);
  }

  // With deck slot 1 taken the card lesson waits at 1, and the overlay does not stay to swallow every touch.
  for (const float closeAfter : {kRevealSeconds, kMidReveal}) {
    GuideData::SetGuideMall(0);
    GameData::SetBattleCard(1, 1003);
    PressBuyCards();
    driver.Wait(closeAfter);
    driver.Tap("closeBtn");
    driver.Frames(1);
    EXPECT_EQ(GuideData::GuideMall(), 1);
    EXPECT_FALSE(GuideController::HaveGuideMask());
  }

  // The upgrade lesson starts after a coin pack only.
  GuideData::SetGuideMall(-1);
  GuideData::SetGuideUpgrade(0);
  for (const Type type : {Type::ADPool, Type::Buy}) {
    Reveal(type);
    EXPECT_EQ(GuideData::GuideUpgrade(), 0);
    driver.Tap("closeBtn");
  }
  EXPECT_EQ(GuideData::GuideUpgrade(), 1);
  EXPECT_EQ(Guide().srcUI.Get(), &home->tRoopButton->GetNode());
  EXPECT_EQ(refreshes, 6);
}

}  // namespace
}  // namespace ink

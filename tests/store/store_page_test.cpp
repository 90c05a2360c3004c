#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui/store/store_values.h"
#include "core/localization/localization_control.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/rect.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "store/mall/mall_boxes.h"
#include "store/mall/store_ui.h"
#include "store/mall/zo_card_box_com.h"
#include "support/play_test.h"

namespace ink {
namespace {

using VideoMode = LocalPublisher::VideoMode;

/// Cards held of an id: its first copy and its spares.
int Held(int id) { return std::min(GameData::GetCardLevel(id), 1) + GameData::GetCardCount(id); }

bool Toasted() { return !Driver::FindAll("GlobalGameTip").empty(); }
bool Blocked() {
  for (Node* node : Driver::FindAll("BlockLoading")) {
    if (node->IsActiveInHierarchy()) return true;
  }
  return false;
}

class StorePageTest : public PlayTest {
 protected:
  void Videos(VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }

  StoreUI& Open(int level = 12, VideoMode videos = VideoMode::Watch) {
    GameData::SetCurrentLevel(level);
    Videos(videos);
    page = driver.Open("UI/MallPage").Require<StoreUI>();
    driver.Wait(0.2F);
    return *page;
  }
  void Close() {
    if (page) driver.Tap("MallPage/topBox/CloseBtn");
    driver.Wait(4);  // the toasts of the last case fade
  }
  void CloseDraw() {
    driver.Wait(1);
    driver.Tap("GetCardPanel/closeBtn");
  }
  static std::string Price(const Ref<Node>& offer) { return offer->Require<ZoCardBoxCom>().priceTxt->text; }

  Ref<StoreUI> page;
};

TEST_F(StorePageTest, TheOffersAreDrawnOnceAHalfDayAndOpenAtLevelEleven) {
  // A first opening draws the four offers, one of each rarity, and notes when.
  StoreData::SetLastRefreshCardTime("not a time");
  const StoreUI& store = Open(10);
  std::vector<int> first;
  for (int rarity = 0; rarity < 4; ++rarity) {
    const CardVO* card = CardModel::Instance().GetCardById(StoreData::RarityCard(rarity));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardRarity, rarity);
    first.push_back(card->CardId);
  }
  EXPECT_EQ(StoreData::LastRefreshCardTime(), Device::Instance().localTime().ToString());
  EXPECT_TRUE(store.cardMask->IsActiveInHierarchy());
  Close();

  // Opened again in the same half of the day, the page keeps them; at level 11 they are uncovered.
  const StoreUI& again = Open(11);
  for (int rarity = 0; rarity < 4; ++rarity) EXPECT_EQ(StoreData::RarityCard(rarity), first[rarity]);
  EXPECT_FALSE(again.cardMask->IsActiveInHierarchy());
  Close();

  // While it is open, the countdown sees noon pass and draws new offers.
  const LocalTime morning = *LocalTime::Parse("2026-03-05T11:59:50");
  Device::Instance().SimulateClock(morning);
  StoreData::SetLastRefreshCardTime(morning.ToString());
  const StoreUI& open = Open();
  const auto words = [](int hours, int minutes) {
    return fmt::format(fmt::runtime(LocalizationControl::Instance().GetString("ui_mallpage_refreshtime")), hours,
                       minutes);
  };
  EXPECT_EQ(open.cardRefreshTime->text, words(0, 1));
  driver.Wait(2 * StoreUI::kCardTimerSeconds + 1);
  EXPECT_TRUE(StoreData::LastRefreshCardTime().starts_with("2026-03-05T12:00"));
  // The minutes round up, also at the boundary itself.
  EXPECT_EQ(open.cardRefreshTime->text, words(12, 1));
}

TEST_F(StorePageTest, OneOfTheTwoCheapestOffersIsFreeWhileItsVideoIsReady) {
  for (const VideoMode videos : {VideoMode::Watch, VideoMode::None}) {
    StoreUI& store = Open(12, videos);
    const bool free = videos != VideoMode::None;
    const std::string freeWord = LocalizationControl::Instance().GetString("general_free");
    EXPECT_EQ(Price(store.r0CardBox), free ? freeWord : fmt::format("{}", store.r0DiaCount));
    EXPECT_EQ(store.r0CardBox->Require<ZoCardBoxCom>().videoIcon->IsActive(), free);
    EXPECT_EQ(Price(store.r1CardBox), fmt::format("{}", store.r1DiaCount));
    EXPECT_EQ(Price(store.r3CardBox), fmt::format("{}", store.r3DiaCount));
    // The free offer gives its card for a video and stays on offer; the one it goes to next is one of the two.
    if (free) {
      const int id = StoreData::RarityCard(0);
      const int held = Held(id);
      const int gems = GameData::Diam();
      driver.Tap("r0CardBtn");
      driver.Frames(2);
      EXPECT_EQ(Held(id), held + 1);
      EXPECT_EQ(GameData::Diam(), gems);
      EXPECT_LE(store.videoCardIndex, 1);
      CloseDraw();
    }
    Close();
  }
}

TEST_F(StorePageTest, AnOfferForGemsTakesItsPriceOrSaysTheGemsAreShort) {
  for (const int shortBy : {0, 1}) {
    GameData::SetDiam(content::store::kEpicOffer - shortBy);
    StoreUI& store = Open();
    const int id = StoreData::RarityCard(2);
    const int held = Held(id);
    driver.Tap("r2CardBtn");
    driver.Frames(2);
    EXPECT_EQ(Toasted(), shortBy > 0);
    EXPECT_EQ(GameData::Diam(), shortBy > 0 ? store.r2DiaCount - shortBy : 0);
    EXPECT_EQ(Held(id), held + (shortBy > 0 ? 0 : 1));
    EXPECT_EQ(store.diamCountText->text, fmt::format("{}", GameData::Diam()));
    if (shortBy == 0) CloseDraw();
    Close();
  }
}

TEST_F(StorePageTest, TheNormalGemPackGrowsGivesEverySixthAndStopsAtThirtyADay) {
  const struct {
    const char* name;
    int bought, today;
    VideoMode videos;
    int gems;  ///< paid by the press
    bool dialog;
  } cases[] = {
      {"the first, twice over", 0, 0, VideoMode::Watch, 2 * 20, false},
      {"the second, 5 more", 1, 1, VideoMode::Watch, 20 + 5, false},
      {"a failed video", 1, 1, VideoMode::Fail, 0, false},
      {"the sixth, a gift without a video", 5, 5, VideoMode::None, 20 + 5 * 5, true},
      {"the 30th of the day", 7, 29, VideoMode::Watch, 20 + 5 * 7, false},
      {"the 31st of the day", 8, 30, VideoMode::Watch, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    StoreData::SetNormalDiamBuyCount(each.bought);
    StoreData::SetNormalDiamTodayBuyCount(each.today);
    GameData::SetDiam(0);
    StoreUI& store = Open(12, each.videos);
    ASSERT_EQ(store.normalCardPackCost, 30);
    ASSERT_EQ(store.normalDiamCount, 20);
    driver.Reveal("normalDiamBtn");
    driver.Tap("normalDiamBtn");
    driver.Frames(2);
    EXPECT_EQ(Driver::FindAll("AlertPop").size(), each.dialog ? 1U : 0U);
    if (each.dialog) {
      driver.Wait(0.5F);
      driver.Tap("ButtonOK");
    }
    driver.Frames(2);
    EXPECT_EQ(GameData::Diam(), each.gems);
    const int counted = each.gems > 0 ? 1 : 0;
    EXPECT_EQ(StoreData::NormalDiamBuyCount(), each.bought + counted);
    EXPECT_EQ(StoreData::NormalDiamTodayBuyCount(), each.today + counted);
    EXPECT_EQ(store.diamCountText->text, fmt::format("{}", GameData::Diam()));
    EXPECT_FALSE(Blocked());
    Close();
  }
}

/// Where a node lies, in units of the canvas up from the screen's bottom: its top and its bottom.
struct Span {
  float top, bottom;
};
Span SpanOf(Node& node) {
  const float scale = static_cast<float>(Screen::Instance().size.x) / 750;
  const Area area = Canvas::ScreenArea(node);
  return {area.max.y / scale, area.min.y / scale};
}

/// The children of a column that show, each below the last at the column's spacing, and the last ending where the
/// column does: nothing overlaps and nothing is left out or scrolls past the end.
void ExpectStacked(Node& column) {
  const float gap = column.Require<StackLayout>().spacing.y;
  const Span whole = SpanOf(column);
  float bottom = whole.top + gap;
  for (Node* child : column.Children()) {
    if (!child->IsActive()) continue;
    const Span span = SpanOf(*child);
    EXPECT_NEAR(span.top, bottom - gap, 0.5F) << child->Path();
    bottom = span.bottom;
  }
  EXPECT_NEAR(whole.bottom, bottom, 0.5F) << column.Path() << " ends where its last part does";
}

TEST_F(StorePageTest, ThePageScrollsWithNoGapOrOverlapWhateverIsBoughtOrReady) {
  const struct {
    const char* name;
    int level;
    VideoMode videos;
    std::vector<const char*> bought;
    int pouchesBought;
    int hiddenRows;  ///< -1: the whole bundle section
  } cases[] = {
      {"everything on offer", 12, VideoMode::Watch, {}, 0, 0},
      {"below the commander pack's level", 5, VideoMode::Watch, {}, 0, 1},
      {"the beginner and ink packs bought", 12, VideoMode::Watch, {"skin_mfzs", "item_mfzs"}, 0, 2},
      {"every one-time bundle bought",
       12,
       VideoMode::Watch,
       {"skin_mfzs", "item_mfzs", "add_energy_mfzs", "pass_mfzs"},
       0,
       3},
      {"no video ready", 12, VideoMode::None, {}, 0, -1},
      {"no video ready, the pouch a gift", 12, VideoMode::None, {}, 5, -1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    KeyValueStore& store = KeyValueStore::Instance();
    for (const char* product : {"skin_mfzs", "item_mfzs", "add_energy_mfzs", "pass_mfzs"}) store.SetInt(product, 0);
    for (const char* product : each.bought) store.SetInt(product, 1);
    StoreData::SetNormalDiamBuyCount(each.pouchesBought);
    StoreUI& page = Open(each.level, each.videos);
    const MallPackBox& bundles = *page.mallPackBox;
    EXPECT_EQ(bundles.IsActive(), each.hiddenRows >= 0);
    if (each.hiddenRows >= 0) {
      EXPECT_EQ(bundles.count, each.hiddenRows);
    }
    EXPECT_EQ(page.mallDiamondBox->IsActive(), each.videos != VideoMode::None || each.pouchesBought == 5);
    ExpectStacked(*page.Cont);
    if (bundles.IsActive()) {
      ExpectStacked(*bundles.groupBox);
      EXPECT_NEAR(SpanOf(*bundles.groupBox).bottom, SpanOf(bundles.GetNode()).bottom, 0.5F);
    }
    // The bottom of the page can be scrolled to, and no further.
    driver.Reveal("BannerOBJ");
    EXPECT_NEAR(SpanOf(*page.Cont).bottom, SpanOf(page.scroll->GetNode()).bottom, 0.5F);
    Close();
  }
}

/// Whether one area lies within another, give or take the rounding of a unit.
bool Within(const Area& inner, const Area& outer) {
  constexpr float kRounding = 0.5F;
  return inner.min.x >= outer.min.x - kRounding && inner.min.y >= outer.min.y - kRounding &&
         inner.max.x <= outer.max.x + kRounding && inner.max.y <= outer.max.y + kRounding;
}

std::string Describe(const Area& area) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

TEST_F(StorePageTest, EveryBadgeIconAndWordStaysInsideItsTileAndItsButton) {
  // The glow behind a picture spreads past its tile, and a red dot sits on a tile's corner, on purpose; a control's
  // touch may reach past it where nothing is drawn.
  constexpr std::string_view kSpreads[] = {"glow", "freeCardRed", "freeDiamRed"};
  const auto tile = [](const Node& node) {
    const Image* image = node.Get<Image>();
    return image != nullptr && image->sprite &&
           (image->sprite.Path() == "Atlas/Common/panel" || image->sprite.Path() == "Atlas/Common/well");
  };
  // With the video ready, the cheapest offer is free and blue; without, every offer has its gem.
  for (const VideoMode videos : {VideoMode::Watch, VideoMode::None}) {
    SCOPED_TRACE(videos == VideoMode::Watch ? "videos ready" : "no video ready");
    StoreUI& store = Open(12, videos);
    store.Cont->Visit([&](Node& box) {
      if (!box.IsActiveInHierarchy() || !(tile(box) || box.Get<Button>() != nullptr)) return;
      const Area outer = Canvas::ScreenArea(box);
      box.Visit([&](Node& part) {
        if (&part == &box || !part.IsActiveInHierarchy() ||
            std::ranges::find(kSpreads, part.Name()) != std::end(kSpreads)) {
          return;
        }
        const Image* image = part.Get<Image>();
        if ((image == nullptr || image->color.a == 0) && part.Get<Text>() == nullptr) return;
        const Area inner = Canvas::ScreenArea(part);
        EXPECT_TRUE(Within(inner, outer)) << part.Path() << " at " << Describe(inner) << " outside " << Describe(outer);
      });
    });
    // Each offer's name lies between its card and its button.
    for (const Ref<Node>& offer : {store.r0CardBox, store.r1CardBox, store.r2CardBox, store.r3CardBox}) {
      const ZoCardBoxCom& parts = offer->Require<ZoCardBoxCom>();
      const Area name = Canvas::ScreenArea(parts.nameTxt->GetNode());
      EXPECT_LE(name.max.y, Canvas::ScreenArea(parts.bg->GetNode()).min.y + 0.5F) << offer->Path();
      EXPECT_GE(name.min.y, Canvas::ScreenArea(*parts.priceTxt->GetNode().Parent()).max.y - 0.5F) << offer->Path();
    }
    Close();
  }
}

TEST(StorePageTall, ATallScreenKeepsTheTopBarClearOfTheNotchAndThePageWhole) {
  Driver driver({.launch = {.size = IVec2(720, 1600)}});
  FinishLessons();
  driver.Boot();
  GameData::SetCurrentLevel(12);
  StoreUI& page = driver.Open("UI/MallPage").Require<StoreUI>();
  driver.Wait(0.2F);
  EXPECT_EQ(page.Em->GetRect().Size().y, StoreUI::kTallRoom);
  EXPECT_EQ(page.height, StoreUI::kHeightWithBanner + StoreUI::kTallRoom);
  EXPECT_EQ(page.toPmask->GetRect().Size().y, StoreUI::kTallTopMask);
  ExpectStacked(*page.Cont);
}

}  // namespace
}  // namespace ink

/*
 * Grants packs and items through the store's pop-up, then checks the save and the screen. The
 * fixture counts UpdateMall messages from its construction on, and its opening helper fills the
 * panel's fields before handing over the mode that picks the page. The card test compares holdings
 * before and after opening and then follows the turning cards through time, while the others look
 * at which boxes and tiles are active.
 */
#include "home/draws/mall_show_panel.h"

#include <fmt/format.h>

#include <map>

#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "core/message_center.h"
#include "data/draws/pool_models.h"
#include "data/save/game_data.h"
#include "home/draws/card_flip.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

// Adds up what the save holds of a card: owning it is one, whatever its level, and each copy is
// one more. Level 3 with two copies gives 1 + 2 = 3, and level 0 with no copies gives 0.
int Held(int id) { return std::min(GameData::GetCardLevel(id), 1) + GameData::GetCardCount(id); }

/// The store's pack and item pop-up, opened as the store opens it.
class MallShowPanelTest : public PlayTest {
 protected:
  MallShowPanelTest() {
    MessageCenter::Instance().Register(MessageName::UpdateMall, {&driver, [this](const MessageData*) { ++refreshes; }});
  }

  MallShowPanel& Open(int mode, int ads = 0, int unke = 0, int doubleCoin = 0, int allcard = 0, int count = 1) {
    MallShowPanel& made = MallShowPanel::Open();
    made.ads = ads;
    made.unke = unke;
    made.doubleCoin = doubleCoin;
    made.Allcard = allcard;
    made.grounpCount = count;
    // The mode goes in last, once the grants are in place, since the page is built from them.
    made.InitData(mode);
    pop = made;
    return made;
  }

  Ref<MallShowPanel> pop;
  int refreshes = 0;
};

TEST_F(MallShowPanelTest, TheTenCardPackSavesAndTurnsOverEveryCardRepeatsIncluded) {
  // A card already owned takes a copy; repeats within the pack count each time.
  GameData::SetCardLevel(1002, 1, false);
  // Read before opening, because the panel grants the cards as it opens. Both the pool and its
  // guarantee rows are covered; a card missing here would be taken to start from 0.
  std::map<int, int> before;
  const PoolGem10Model& pool = PoolGem10Model::Instance();
  for (const CardPool* rows : {static_cast<const CardPool*>(&pool), &pool.Guarantee()}) {
    for (const BoxVO& row : rows->Rows()) before[row.CardId] = Held(row.CardId);
  }

  const MallShowPanel& shown = Open(MallShowPanel::kCardPage);
  ASSERT_EQ(shown.cards.size(), 10U);
  std::map<int, int> drawn;
  for (const CardVO& card : shown.cards) ++drawn[card.CardId];
  // A card at level 1 with no copies that is drawn twice must go from 1 to 3.
  for (const auto& [id, times] : drawn) EXPECT_EQ(Held(id) - before[id], times) << id;
  EXPECT_TRUE(shown.cardBox->IsActive());
  EXPECT_FALSE(shown.itemBox->IsActive());

  // The faces come once the cards are turned right over, and not as they first pass edge-on.
  constexpr float kEdgeOn = CardFlip::kEdgeOnSeconds;
  constexpr float kFarSide = kEdgeOn + CardFlip::kHalfTurnSeconds;
  const Sprite back = Sprite::Load("Atlas/Draws/card_back");
  const auto faces = [&shown, &back] {
    int count = 0;
    for (Node* slot : shown.cardBox->Children()) count += slot->Require<Image>().sprite != back ? 1 : 0;
    return count;
  };
  // Stops midway between edge-on and fully turned, where the backs must still show.
  driver.Wait((kEdgeOn + kFarSide) / 2);
  EXPECT_EQ(faces(), 0);
  // Brings the total of the two waits to kFarSide + 0.05 seconds, just past the end of the turn.
  driver.Wait(kFarSide - (kEdgeOn + kFarSide) / 2 + 0.05F);
  EXPECT_EQ(faces(), 10);

  driver.Wait(1.2F);
  for (std::size_t i = 0; i < shown.cards.size(); ++i) {
    const Node& slot = *shown.cardBox->Children()[i];
    EXPECT_EQ(slot.LocalScale().x, 1);
    EXPECT_EQ(slot.Children().front()->LocalScale().x, 1);
    EXPECT_NE(slot.Require<Image>().sprite, Sprite::Load("Atlas/Draws/card_back"));
    // Each card's name shows with its face, in the player's language.
    EXPECT_EQ(slot.Find("namePlate")->LocalScale().x, 1);
    EXPECT_EQ(slot.Find("namePlate/nameText")->Require<Text>().text,
              LocalizationControl::Instance().GetString(shown.cards[i].CardName));
  }

  driver.Tap("closeBtn");
  driver.Frames(1);
  // The panel may be gone already or only marked for removal; either counts as closed.
  EXPECT_TRUE(pop.Get() == nullptr || pop->GetNode().IsDoomed());
  EXPECT_EQ(refreshes, 1);
}

TEST_F(MallShowPanelTest, TheItemPageShowsTheTilesOfWhatWasGranted) {
  const struct {
    const char* name;
    int ads, unke, doubleCoin, allcard, count;
    std::vector<const char*> tiles;
    Vec2 alignment;
  } cases[] = {
      {"no ads", 1, 0, 0, 0, 1, {"adsIcon"}, {0.5F, 0.5F}},
      {"nukes", 0, 3, 0, 0, 1, {"unkeIcon"}, {0.5F, 0.5F}},
      {"double coins", 0, 0, 5, 0, 1, {"doublecoinIcon"}, {0.5F, 0.5F}},
      {"the ultimate pack again", 0, 0, 0, 1, 1, {"allcardIcon"}, {0.5F, 0.5F}},
      {"the ultimate pack", 0, 2, 4, 1, 0, {"doublecoinIcon", "unkeIcon", "allcardIcon"}, {0, 1}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const MallShowPanel& shown =
        Open(MallShowPanel::kItemPage, each.ads, each.unke, each.doubleCoin, each.allcard, each.count);
    driver.Wait(0.5F);
    EXPECT_FALSE(shown.cardBox->IsActive());
    std::vector<std::string> active;
    for (Node* tile : shown.grounp->GetNode().Children()) {
      if (tile->IsActive()) active.push_back(tile->Name());
    }
    // Compares the order as well as the names: it is that of the tiles in the group, not of the
    // fields set.
    EXPECT_EQ(active, std::vector<std::string>(each.tiles.begin(), each.tiles.end()));
    EXPECT_EQ(shown.grounp->alignment, each.alignment);
    // Both labels are checked in each case, even where their tile is hidden: the no-ads case
    // expects X0 twice.
    EXPECT_EQ(shown.unkeText->text, fmt::format("X{}", each.unke));
    EXPECT_EQ(shown.doublecoinText->text, fmt::format("X{}", each.doubleCoin));
    driver.Tap("closeBtn");
  }
  EXPECT_EQ(refreshes, 5);
}

TEST_F(MallShowPanelTest, AnyOtherModeShowsNothing) {
  const MallShowPanel& shown = Open(0);
  driver.Wait(0.5F);
  EXPECT_FALSE(shown.cardBox->IsActive());
  EXPECT_FALSE(shown.itemBox->IsActive());
  EXPECT_TRUE(shown.cards.empty());
}

}  // namespace
}  // namespace ink

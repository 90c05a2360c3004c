// The store page's card packs: free by video, for gems, commanders, and ten at once. Each tile's "i" opens the
// chances of its rarities, as the pools hold them.
#include "content/ui/store/store_parts.h"
#include "content/ui/store/store_sections.h"
#include "content/ui/store/store_values.h"
#include "store/mall/mall_boxes.h"
#include "store/mall/store_odds.h"
#include "store/mall/store_ui.h"

namespace ink::content::store {
namespace {

constexpr Vec2 kTile{343, 265};
constexpr float kGap = kPageWidth - 2 * kTile.x;
constexpr const char* kRarityKeys[] = {"general_rarity_common", "general_rarity_rare", "general_rarity_epic",
                                       "general_rarity_legendary"};

/// A card pack's tile: its picture at the left, its name over its button at the right.
Node& AddPackTile(Node& grid, std::string name, const std::string& picture, const std::string& titleKey) {
  Node& tile = AddTile(grid, std::move(name), At(0, 0, kTile.x, kTile.y));
  AddPanel(tile, "glow", At(kLeftSide, 82, -4, 180, 180), "Atlas/Store/glow");
  AddPicture(tile, "picture", At(kLeftSide, 82, -4, 144, 164), picture);
  AddCaption(tile, "title", At(kRightSide, -94, 70, 178, 84), titleKey, {.size = 28, .color = kGold, .wrap = true});
  return tile;
}

Place BuyPlace() { return At(kRightSide, -106, -62, 196, 88); }

/// The chances of each rarity in a pack, in the rarities' colours (which the page sets as it starts).
void AddOdds(Node& panel, StoreOdds::Pack pack, const std::string& stem, Ref<Text> (&texts)[4]) {
  for (int rarity = 0; rarity < 4; ++rarity) {
    const float y = -88 - 40 * static_cast<float>(rarity);
    AddCaption(panel, "rarity" + std::to_string(rarity), At(kTopLeft, 110, y, 180, 38), kRarityKeys[rarity],
               {.size = 26, .alignment = Text::kLeft});
    Text& share = AddLabel(panel, stem + std::to_string(rarity + 1), At(kTopRight, -80, y, 130, 38),
                           {.size = 28, .alignment = Text::kRight});
    share.text = StoreOdds::Text(pack, rarity);
    texts[rarity] = share;
  }
}

/// A card pack bought with gems: its tile and its price.
struct CardPack {
  Node& tile;
  PriceButton buy;
};

CardPack AddCardPack(Node& cells, std::string name, const std::string& picture, const std::string& titleKey,
                     std::string buttonName, std::string costName) {
  Node& tile = AddPackTile(cells, std::move(name), picture, titleKey);
  return {tile, AddPriceButton(tile, std::move(buttonName), BuyPlace(), Hue::Amber, "gem", std::move(costName))};
}

/// The "i" in a pack's corner and the panel with the chances of its rarities, whose labels are named from `stem`.
Tip AddOddsTip(Node& tile, std::string buttonName, std::string panelName, StoreOdds::Pack pack, const std::string& stem,
               Ref<Text> (&odds)[4]) {
  const Tip tip = AddTip(tile, std::move(buttonName), std::move(panelName), "ui_store_tips_odds");
  AddOdds(tip.panel, pack, stem, odds);
  return tip;
}

}  // namespace

void BuildCardPacks(Node& column, StoreUI& page) {
  Node& section = AddSection(column, "cardPacks", kCardPacksHeight);
  auto& box = section.Add<MallCardBox>();
  page.mallCardBox = box;
  AddHeading(section, "cardPacksTitle", "ui_store_cardpacks_title");
  GridLayout& grid =
      AddGrid(section, "cardGrid",
              At(kTop, 0, -kHeadingHeight - 14 - (kCardPacksHeight - 104) / 2, kPageWidth, kCardPacksHeight - 104), 2,
              kTile, Vec2(kGap));
  grid.alignment = {0.5F, 1};
  Node& cells = grid.GetNode();

  // Free by video, a few times a day.
  Node& free = AddPackTile(cells, "freeCard", "cards_free", "ui_store_freecardpack_title");
  page.freeCard = free;
  box.freeCard = free;
  page.freeCardPackCountText =
      AddLabel(free, "freeCardPackCountText", At(kRightSide, -94, 14, 182, 34), {.size = 22, .color = kMuted});
  PriceButton freeBuy = AddPriceButton(free, "freeCardPackBtn", BuyPlace(), Hue::Blue, "video", "freeText");
  freeBuy.label.GetNode().Add<LocalizationText>().id = "general_free";
  page.freeCardPackBtn = freeBuy.button;
  Node& wait = AddPanel(free, "freeCardPackTimeBtn", BuyPlace(), "button_grayS").GetNode();
  page.freeCardPackTimeBtn = wait;
  page.freeCardPackTimeText = AddLabel(wait, "freeCardPackTimeText", Fill(14, 6, 14, 16), {.size = 28});
  page.freeCardRed = AddIcon(free, "freeCardRed", At(kTopRight, -14, -14, 40, 40), "red_dot").GetNode();
  const Tip freeTip = AddOddsTip(free, "freeCardPackTipsBtn", "freeCardPackTips", StoreOdds::Pack::Free,
                                 "buyCardsOneTipsStr", page.buyCardsOneTipsStr);
  page.freeCardPackTipsBtn = freeTip.button;
  page.freeCardPackTips = freeTip.panel;

  // For gems: free the first time, or by video when the gems fall short.
  const CardPack gems = AddCardPack(cells, "normalCard", "cards_gem", "ui_store_gemcardpack_title", "normalCardPackBtn",
                                    "normalCardPackCostText");
  page.normalCardPackBtn = gems.buy.button;
  page.normalCardPackCostText = gems.buy.label;
  PriceButton gemVideo =
      AddPriceButton(gems.tile, "normalCardFreeBtn", BuyPlace(), Hue::Blue, "video", "normalCardFreeText");
  gemVideo.label.GetNode().Add<LocalizationText>().id = "general_free";
  page.normalCardFreeBtn = gemVideo.button;
  const Tip gemTip = AddOddsTip(gems.tile, "normalCardPackTipsBtn", "normalCardPackTips", StoreOdds::Pack::Gem,
                                "buyCardsTwoTipsStr", page.buyCardsTwoTipsStr);
  page.normalCardPackTipsBtn = gemTip.button;
  page.normalCardPackTips = gemTip.panel;
  page.normalCardPackCost = kGemCardPack;

  const CardPack heroes = AddCardPack(cells, "heroCard", "cards_commander", "ui_store_commandercardpack_title",
                                      "heroCardPackBtn", "heroCardPackCostText");
  page.heroCardPackBtn = heroes.buy.button;
  page.heroCardPackCostText = heroes.buy.label;
  const Tip heroTip = AddOddsTip(heroes.tile, "commanderCardPackTipsBtn", "commanderCardPackTips",
                                 StoreOdds::Pack::Commander, "buyCardsThreeTipsStr", page.buyCardsThreeTipsStr);
  page.commanderCardPackTipsBtn = heroTip.button;
  page.commanderCardPackTips = heroTip.panel;
  page.heroCardPackCost = kCommanderCardPack;

  const CardPack ten =
      AddCardPack(cells, "maxCard", "cards_ten", "ui_store_tencardpack_title", "maxCardPackBtn", "maxCardPackCostText");
  page.maxCardPackBtn = ten.buy.button;
  page.maxCardPackCostText = ten.buy.label;
  const Tip tenTip = AddOddsTip(ten.tile, "maxCardPackTipsBtn", "maxCardPackTips", StoreOdds::Pack::Ten,
                                "buyCardsTenTipsStr", page.buyCardsTenTipsStr);
  page.maxCardPackTipsBtn = tenTip.button;
  page.maxCardPackTips = tenTip.panel;
  page.maxCardPackCost = kTenCardPack;
}

}  // namespace ink::content::store

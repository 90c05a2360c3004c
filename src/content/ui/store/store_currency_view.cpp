// The store page's gem and coin packs, and the gem pouch between them.
#include "content/ui/store/store_parts.h"
#include "content/ui/store/store_sections.h"
#include "content/ui/store/store_values.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "store/mall/mall_boxes.h"
#include "store/mall/store_ui.h"

namespace ink::content::store {
namespace {

// Tiles of this width stand three to a row.
constexpr float kTileWidth = 222;
// What three tiles leave of the page's width, shared between the two gaps, so that a full row
// reaches both edges. A wider tile narrows the gaps by one and a half times as much.
constexpr float kTileGap = (kPageWidth - 3 * kTileWidth) / 2;
constexpr Vec2 kBadge{92, 38};
// An anchor's y counts up from the bottom, so {0, 0} is the bottom left corner.
constexpr Vec2 kBottomLeft{0, 0};

/// A tile's bonus badge: in its top right corner under the name, inside the edge, over the picture's empty corner.
Place CornerBadge() { return At(kTopRight, -8 - kBadge.x / 2, -78, kBadge.x, kBadge.y); }

/// A row of tiles under a section's heading, centred whichever of them show.
Node& AddTileRow(Node& section, float height) {
  // Half the height as the offset from the bottom rests the row on the section's lower edge,
  // whatever height the caller gives.
  Node& row = AddBox(section, "tiles", At(kBottom, 0, height / 2, kPageWidth, height));
  auto& tiles = row.Add<StackLayout>();
  tiles.horizontal = true;
  tiles.spacing = Vec2(kTileGap);
  tiles.alignment = Vec2(0.5F);
  return row;
}

/// A currency tile: its name, its picture, its amount with the currency's icon, and a button along the bottom.
struct CurrencyTile {
  // References into the page's tree: the caller hangs the button and any badge on the tile and
  // passes the amount's label to the page.
  Node& tile;
  Text& amount;
};

// Leaves the bottom of the tile to the caller's button. The amount spans 105 to 151 above the
// tile's lower edge, and a button at ButtonPlace ends at 96, so 9 stay free between them.
CurrencyTile AddCurrencyTile(Node& row, std::string name, float height, const std::string& picture,
                             const std::string& titleKey, const char* icon, const std::string& amountName) {
  // Only the size counts here, as the row's StackLayout sets the tiles side by side.
  Node& tile = AddTile(row, std::move(name), At(0, 0, kTileWidth, height));
  AddCaption(tile, "title", At(kTop, 0, -36, kTileWidth - 30, 44), titleKey, {.size = 28, .color = kMuted});
  AddPanel(tile, "glow", At(0, 40, 180, 180), "Atlas/Store/glow");
  AddPicture(tile, "picture", At(0, 44, 136, 126), picture);
  Text& amount = AddAmount(tile, amountName, At(kBottom, 0, 128, 170, 46), icon);
  return {tile, amount};
}

// Leaves 15 free on each side of the button and 8 below it. The button and the grey plate that
// replaces it both use this place, so they always match.
Place ButtonPlace() { return At(kBottom, 0, 52, kTileWidth - 30, 88); }

/// The names that the page and its players find a gem pack's parts by.
struct GemPackNames {
  // The packs fill this struct by position with five plain strings, so two names in the wrong
  // order would still compile and only show up when a part is not found.
  const char* tile;
  const char* amount;
  const char* bonus;
  const char* button;
  const char* cost;
};

/// A gem pack bought with money: its tile, the badge of the bonus that a first purchase brings, and its price.
struct GemPack {
  Text& amount;
  Node& bonus;
  Text& bonusText;
  PriceButton buy;
};

// Builds the currency tile, then its badge, then its button, and returns only the parts that the
// page keeps. The tile itself stays reachable through the row.
GemPack AddGemPack(Node& row, float height, const GemPackNames& names, const std::string& picture,
                   const std::string& titleKey) {
  const CurrencyTile tile = AddCurrencyTile(row, names.tile, height, picture, titleKey, "gem", names.amount);
  // AddBonusBadge writes the badge's label through this pointer, and the return below dereferences
  // it without a check, so the call has to come first.
  Text* bonusText = nullptr;
  Node& bonus = AddBonusBadge(tile.tile, names.bonus, CornerBadge(), &bonusText);
  const PriceButton buy = AddPriceButton(tile.tile, names.button, ButtonPlace(), Hue::Green, "", names.cost);
  return {tile.amount, bonus, *bonusText, buy};
}

}  // namespace

// Adds two sections to the column: the row with the free, small and large gems, and under it the
// pouch. Needs page.Cont to be set, because the pouch's box copies it at the end.
void BuildGemPacks(Node& column, StoreUI& page) {
  // What the heading and a margin of 20 leave of the section is the height of the row and of its
  // tiles.
  constexpr float kRow = kGemsHeight - kHeadingHeight - 20;
  Node& section = AddSection(column, "gemPacks", kGemsHeight);
  AddHeading(section, "gemsTitle", "ui_store_gems_title");
  Node& row = AddTileRow(section, kRow);

  CurrencyTile free =
      AddCurrencyTile(row, "freeDiam", kRow, "gems_free", "ui_store_freegems_title", "gem", "freeDiamCountText");
  page.freeDiam = free.tile;
  page.freeDiamCountText = free.amount;
  // The day's count goes between the amount and the button, so the picture and the amount stand a little higher.
  Put(*free.tile.Find("picture"), At(0, 52, 122, 112));
  // The amount's label sits inside the node that AddAmount placed, next to the icon, so it is the
  // parent that has to move; moving the label alone would leave the icon behind.
  Put(*free.amount.GetNode().Parent(), At(kBottom, 0, 140, 170, 42));
  // Spans 96 to 126 above the tile's bottom, so it starts exactly where the button ends, at 52 +
  // 44 = 96.
  page.freeDiamPackCountText =
      AddLabel(free.tile, "freeDiamPackCountText", At(kBottom, 0, 111, 200, 30), {.size = 22, .color = kMuted});
  PriceButton freeBuy = AddPriceButton(free.tile, "freeDiamPackBtn", ButtonPlace(), Hue::Blue, "video", "freeText");
  // The label takes its text from a key, so it needs no amount or price from the page, and the
  // page gets no field for it.
  freeBuy.label.GetNode().Add<LocalizationText>().id = "general_free";
  page.freeDiamPackBtn = freeBuy.button;
  // The grey plate takes the button's own place and is added after it, so it covers the button
  // while it shows. The page keeps both and can swap one for the other.
  Node& wait = AddPanel(free.tile, "freeDiamPackTimeBtn", ButtonPlace(), "button_grayS").GetNode();
  page.freeDiamPackTimeBtn = wait;
  page.freeDiamPackTimeText = AddLabel(wait, "freeDiamPackTimeText", Fill(14, 6, 14, 16), {.size = 28});
  page.freeDiamRed = AddIcon(free.tile, "freeDiamRed", At(kTopRight, -14, -14, 40, 40), "red_dot").GetNode();

  // The names go in the order of GemPackNames: tile, amount, bonus, button, cost.
  const GemPack small =
      AddGemPack(row, kRow, {"minDiam", "minDiamCountText", "extraMinDiam", "minDiamBtn", "minDiamCostText"},
                 "gems_small", "ui_store_gems_small");
  page.minDiamCountText = small.amount;
  // The page gets the badge as well as its label, so that it can hide the badge whole and not just
  // empty its text.
  page.extraMinDiam = small.bonus;
  page.minDiamExtraText = small.bonusText;
  page.minDiamBtn = small.buy.button;
  page.minDiamCostText = small.buy.label;
  page.minDiamCount = kSmallGems;

  const GemPack large =
      AddGemPack(row, kRow, {"maxDiam", "maxDiamCountText", "extraMaxDiam", "maxDiamBtn", "maxDiamCostText"},
                 "gems_large", "ui_store_gems_large");
  page.maxDiamCountText = large.amount;
  page.extraMaxDiam = large.bonus;
  page.maxDiamExtraText = large.bonusText;
  page.maxDiamBtn = large.buy.button;
  page.maxDiamCostText = large.buy.label;
  page.maxDiamCount = kLargeGems;

  // The pouch, which videos pay for and which grows with each one, has a row of its own.
  Node& pouchRow = AddSection(column, "pouchRow", kPouchHeight);
  // The box stands on the row while the pouch's tile is a child of it, so hiding the tile leaves
  // the box's own node active.
  auto& box = pouchRow.Add<MallDaimondBox>();
  page.mallDiamondBox = box;
  Node& pouch = AddTile(pouchRow, "freeDiamond", Fill());
  box.freeDiamond = pouch;
  // A CanvasGroup acts on everything under its node, so the page can dim the whole pouch through
  // this one field.
  page.normalDiamGroup = pouch.Add<CanvasGroup>();
  AddPanel(pouch, "glow", At(kLeftSide, 170, 0, 330, 330), "Atlas/Store/glow");
  AddPicture(pouch, "picture", At(kLeftSide, 170, 0, 280, 280), "gems_pouch");
  // The text column's left edge is 350, clear of the picture, which ends at 170 + 140 = 310. Each
  // place adds half its own width to that: 160 for the title, 110 for the amount.
  AddCaption(pouch, "title", At(kTopLeft, 350 + 160, -60, 320, 56), "ui_store_gempouch_title",
             {.size = 38, .color = kGold, .alignment = Text::kLeft});
  page.normalDiamCountText = AddAmount(pouch, "normalDiamCountText", At(kTopLeft, 350 + 110, -140, 220, 70), "gem");
  AddCaption(pouch, "about", At(kTopLeft, 350 + 160, -240, 320, 100), "ui_store_gempouch_des",
             {.size = 24, .color = kMuted, .alignment = Text::kLeft, .wrap = true});
  page.extraNormalDiam = AddBonusBadge(pouch, "extraNormalDiam", At(kTopLeft, 90, -50, kBadge.x, kBadge.y));
  PriceButton buy = AddPriceButton(pouch, "normalDiamBtn", At(kBottomLeft, 350 + 160, 70, 300, 92), Hue::Blue, "video",
                                   "normalDiamCostText");
  page.normalDiamBtn = buy.button;
  page.normalDiamCostText = buy.label;
  // The icon is dereferenced without a check, so this button has to be made with one. The page
  // keeps it apart from the label, so that it can change the two separately.
  page.norDiamVidoeIcon = *buy.icon;
  page.normalDiamCount = kPouchGems;
  // Copies the column that BuildMallPage stored in the page before it called the sections.
  box.content = page.Cont;
}

// Fills a row with three packs. The small and middle ones cost gems, so the page gets a count and
// a cost for each; the large one is paid for with a video and has a count only.
void BuildCoinPacks(Node& column, StoreUI& page) {
  constexpr float kRow = kCoinsHeight - kHeadingHeight - 20;
  Node& section = AddSection(column, "coinPacks", kCoinsHeight);
  auto& box = section.Add<MallCoinBox>();
  page.mallCoinBox = box;
  AddHeading(section, "coinsTitle", "ui_store_coins_title");
  Node& row = AddTileRow(section, kRow);

  CurrencyTile small =
      AddCurrencyTile(row, "minCoin", kRow, "coins_small", "ui_store_coins_small", "goldcoin", "minCoinCountText");
  page.minCoinCountText = small.amount;
  // The amber button with a gem marks a price in gems; the blue one with a video, further down,
  // marks the pack that costs none.
  PriceButton smallBuy = AddPriceButton(small.tile, "minCoinBtn", ButtonPlace(), Hue::Amber, "gem", "minCoinCostText");
  page.minCoinBtn = smallBuy.button;
  page.minCoinCostText = smallBuy.label;
  page.minCoinCount = kSmallCoins;
  page.minCoinCost = kSmallCoinsCost;

  CurrencyTile middle =
      AddCurrencyTile(row, "normalCoin", kRow, "coins_bag", "ui_store_coins_normal", "goldcoin", "normalCoinCountText");
  page.normalCoinCountText = middle.amount;
  // The badge's label is not asked for here, unlike for the gem packs, so the page gets only the
  // badge to show or hide.
  page.extraNormalCoin = AddBonusBadge(middle.tile, "extraNormalCoin", CornerBadge());
  PriceButton middleBuy =
      AddPriceButton(middle.tile, "normalCoinBtn", ButtonPlace(), Hue::Amber, "gem", "normalCoinCostText");
  page.normalCoinBtn = middleBuy.button;
  page.normalCoinCostText = middleBuy.label;
  page.normalCoinCount = kMiddleCoins;
  page.normalCoinCost = kMiddleCoinsCost;

  CurrencyTile large =
      AddCurrencyTile(row, "maxCoin", kRow, "coins_chest", "ui_store_coins_large", "goldcoin", "maxCoinCountText");
  // The box knows this tile as freeCoin, though its node and the page's fields are named maxCoin.
  // A search for either name finds only half of its uses.
  box.freeCoin = large.tile;
  page.maxCoinCountText = large.amount;
  page.extraMaxCoin = AddBonusBadge(large.tile, "extraMaxCoin", CornerBadge());
  PriceButton largeBuy = AddPriceButton(large.tile, "maxCoinBtn", ButtonPlace(), Hue::Blue, "video", "maxCoinCostText");
  page.maxCoinBtn = largeBuy.button;
  page.maxCoinCostText = largeBuy.label;
  page.maxCoinCount = kLargeCoins;
}

}  // namespace ink::content::store

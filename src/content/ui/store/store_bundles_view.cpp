// The store page's bundles: one row each for the beginner and commander packs, the ultimate pack beside no adverts,
// the ink pack, and the double-coin cards beside the nukes.
#include <fmt/format.h>

#include "content/ui/store/store_parts.h"
#include "content/ui/store/store_sections.h"
#include "content/ui/store/store_values.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "platform/ui/layout.h"
#include "store/mall/mall_boxes.h"
#include "store/mall/store_ui.h"

namespace ink::content::store {
namespace {

// A row's step down the group is kRowHeight, of which 30 is the gap, so a row that goes with its
// gap shortens the group by exactly kRowHeight.
constexpr float kRow = MallPackBox::kRowHeight - 30;
// Holds the heading and the hint. The hint's lower edge is at 136 + 22 = 158, which leaves 22
// above the first row.
constexpr float kTitleRoom = 180;
constexpr float kRowGap = MallPackBox::kRowHeight - kRow;
// Five rows have four gaps between them. The 5 must follow the number of rows that BuildBundles
// adds.
constexpr float kGroupHeight = 5 * kRow + 4 * kRowGap;
// An anchor's x runs from left to right and its y from bottom to top, so {1, 0} is the bottom
// right corner.
constexpr Vec2 kBottomRight{1, 0};

// The place gives only the size that matters; the group's StackLayout sets the rows one under
// another.
Node& AddRow(Node& group, std::string name) { return AddBox(group, std::move(name), At(0, 0, kPageWidth, kRow)); }

/// A bundle across the row: its picture at the left, its name, what it holds and its button at the right.
struct WideBundle {
  // These are references to nodes in the page's tree, so the struct owns nothing and is meant to
  // be used up while building.
  Node& tile;
  Node& holds;  ///< a column for the contents
};

// Lays the tile out in three parts. The picture spans 25 to 255 from the left, the contents start
// at 262, and the last 180 on the right are left for the button that the caller adds.
WideBundle AddWideBundle(Node& parent, std::string name, const Place& place, const std::string& picture,
                         const std::string& titleKey) {
  Node& tile = AddTile(parent, std::move(name), place);
  // The glow is added before the picture so that it lies behind it.
  AddPanel(tile, "glow", At(kLeftSide, 140, -6, 250, 250), "Atlas/Store/glow");
  AddPicture(tile, "picture", At(kLeftSide, 140, -6, 230, 230), picture);
  // A place is given by its middle, so a left edge of 260 is written as 260 plus half the width of
  // 360.
  AddCaption(tile, "title", At(kTopLeft, 260 + 180, -44, 360, 54), titleKey,
             {.size = 36, .color = kGold, .alignment = Text::kLeft});
  Node& holds = AddBox(tile, "holds", Fill(262, 78, 180, 24));
  return {tile, holds};
}

// A width of 168 around -96 spans 12 to 180 from the tile's right edge, just the room that
// AddWideBundle keeps free of contents.
PriceButton AddVideoButton(Node& tile, std::string name, std::string label, Hue hue = Hue::Green) {
  return AddPriceButton(tile, std::move(name), At(kRightSide, -96, -40, 168, 92), hue, "video", std::move(label));
}

/// A bundle of gems, coins and a card that videos pay for, on a row of its own. Its parts are named from `stem`.
struct VideoBundle {
  Node& row;
  Text& gems;
  Text& coins;
  Text& card;
  PriceButton buy;
};

// The stem prefixes the names of all the parts: "begin" gives beginPack, beginTile,
// beginDiamCountText and beginPackBtn. Changing a stem therefore renames nodes that may be looked
// up by name.
VideoBundle AddVideoBundle(Node& group, const std::string& stem, const std::string& picture,
                           const std::string& titleKey, const char* cardIcon) {
  Node& row = AddRow(group, stem + "Pack");
  const WideBundle pack = AddWideBundle(row, stem + "Tile", Fill(), picture, titleKey);
  // The three amounts differ in width but share a left edge: 90 is half of 180, and 130 is half of
  // 260.
  Text& gems = AddAmount(pack.holds, stem + "DiamCountText", At(kTopLeft, 90, -30, 180, 52), "gem");
  Text& coins = AddAmount(pack.holds, stem + "CoinCountText", At(kTopLeft, 90, -92, 180, 52), "goldcoin");
  Text& card = AddAmount(pack.holds, stem + "CardText", At(kTopLeft, 130, -156, 260, 52), cardIcon);
  return {row, gems, coins, card, AddVideoButton(pack.tile, stem + "PackBtn", stem + "PackCostText")};
}

// The parts are shared out between two owners. The box gets the whole row, so that it can take the
// bundle away, and the page gets the labels, the button and the amounts as numbers.
void BuildBeginner(Node& group, StoreUI& page, MallPackBox& box) {
  const VideoBundle pack = AddVideoBundle(group, "begin", "pack_beginner", "ui_store_beginnerpack_title", "card_pack");
  box.beginPack = pack.row;
  page.beginDiamCountText = pack.gems;
  page.beginCoinCountText = pack.coins;
  page.beginCardText = pack.card;
  page.beginPackBtn = pack.buy.button;
  page.beginPackCostText = pack.buy.label;
  page.beginDiamCount = kBeginnerGems;
  page.beginCoinCount = kBeginnerCoins;
}

// Works as BuildBeginner does, with the commander pack's own stem, picture and amounts.
void BuildCommander(Node& group, StoreUI& page, MallPackBox& box) {
  const VideoBundle pack =
      AddVideoBundle(group, "commander", "pack_commander", "ui_store_commanderpack_title", "commander_card");
  box.commanderPack = pack.row;
  page.commanderDiamCountText = pack.gems;
  page.commanderCoinCountText = pack.coins;
  page.commanderCardText = pack.card;
  page.commanderPackBtn = pack.buy.button;
  page.commanderPackCostText = pack.buy.label;
  page.commanderDiamCount = kCommanderGems;
  page.commanderCoinCount = kCommanderCoins;
}

// One row holds two tiles, the ultimate pack and no adverts. The box gets only parts inside the
// ultimate tile and not the row, unlike the bundles that have a row to themselves.
void BuildUltimate(Node& group, StoreUI& page, MallPackBox& box) {
  constexpr float kUltimateWidth = 470;
  Node& row = AddRow(group, "ultimateRow");
  // Half the tile's width as the offset from the left side puts its left edge on the row's edge.
  Node& tile = AddTile(row, "ultimateTile", At(kLeftSide, kUltimateWidth / 2, 0, kUltimateWidth, kRow));
  AddPanel(tile, "glow", At(kLeftSide, 110, 10, 210, 210), "Atlas/Store/glow");
  AddPicture(tile, "picture", At(kLeftSide, 110, 10, 200, 200), "pack_ultimate");
  // A plain label without a text key, unlike the captions around it, because the box holds it and
  // its wording depends on the form shown.
  box.packTitle = AddLabel(tile, "packTitle", At(kTopLeft, 335, -42, 250, 50), {.size = 32, .color = kGold});
  AddCaption(tile, "allCards", At(kTopLeft, 335, -96, 256, 56), "ui_store_ultimatepack_des",
             {.size = 24, .wrap = true});
  // The full form adds the first purchase's items; the card-only form says so in their place.
  Node& full = AddBox(tile, "ultimatePack", At(kTopLeft, 335, -166, 240, 60));
  box.ultimatePack = full;
  page.ultimateCoinCountText = AddAmount(full, "ultimateCoinCountText", At(kLeftSide, 60, 0, 120, 46), "double_coin");
  page.ultimateUnkeCountText = AddAmount(full, "ultimateUnkeCountText", At(kLeftSide, 180, 0, 120, 46), "nuke");
  // Stands in the same place as the full form's items, so only one of the two may be active at a
  // time.
  Node& cardsOnly = AddBox(tile, "ultimatePackText", At(kTopLeft, 335, -166, 256, 60));
  box.ultimatePackText = cardsOnly;
  AddCaption(cardsOnly, "again", Fill(), "ui_store_ultimatecardpack_des", {.size = 24, .color = kMuted, .wrap = true});
  // The page starts in the full form. Without this line both forms would be drawn over each other
  // until the box chose one.
  cardsOnly.SetActive(false);
  PriceButton buy = AddPriceButton(tile, "ultimatePackBtn", At(kBottomRight, -122, 58, 220, 88), Hue::Blue, "video",
                                   "ultimatePackCostText");
  page.ultimatePackBtn = buy.button;
  page.ultimatePackCostText = buy.label;
  page.ultimateCoinCount = kUltimateDoubleCoins;
  page.ultimateUnkeCount = kUltimateNukes;

  // What the ultimate tile and a gap of 16 leave of the row, so widening one tile narrows the
  // other.
  constexpr float kAdsWidth = kPageWidth - kUltimateWidth - 16;
  Node& ads = AddTile(row, "noAdsTile", At(kRightSide, -kAdsWidth / 2, 0, kAdsWidth, kRow));
  AddCaption(ads, "title", At(kTop, 0, -40, kAdsWidth - 30, 48), "ui_store_noads_title", {.size = 32, .color = kGold});
  AddPicture(ads, "picture", At(0, 18, 150, 150), "pack_noads");
  PriceButton noAds =
      AddPriceButton(ads, "ADSPackBtn", At(kBottom, 0, 58, kAdsWidth - 40, 88), Hue::Green, "", "ADSPackCostText");
  page.ADSPackBtn = noAds.button;
  page.ADSPackCostText = noAds.label;
}

// The ink pack is the one bundle here whose amount the page gets no field for, since its text is
// complete once built.
void BuildInk(Node& group, StoreUI& page, MallPackBox& box) {
  Node& row = AddRow(group, "inkPack");
  box.inkPack = row;
  const WideBundle pack = AddWideBundle(row, "inkTile", Fill(), "pack_ink", "ui_store_inkpack_title");
  AddCaption(pack.holds, "inkDes", At(kTop, 0, -40, 260, 80), "ui_store_inkpack_des", {.size = 26, .wrap = true});
  Text& amount = AddAmount(pack.holds, "inkAmount", At(kTopLeft, 90, -130, 180, 60), "ink");
  // The figure is read from the global table once, while the page is built: a value of 5 would
  // show as "+5". A later change in the table does not reach this label.
  amount.text = fmt::format("+{}", GloBalModel::Int(Enums::GlobalNum::ExtraInk));
  PriceButton buy = AddVideoButton(pack.tile, "inkPackBtn", "inkPackCostText", Hue::Blue);
  page.inkPackBtn = buy.button;
  page.inkPackCostText = buy.label;
}

/// Half a row: an item sold three at a time for three videos.
Node& AddItemTile(Node& row, std::string name, float x, const std::string& picture, const std::string& titleKey) {
  // Two tiles and the gap of 16 between them fill the row. The title is 120 narrower than the tile
  // and moved 28 to the left, which leaves 32 free on its left and 88 on its right, where the
  // tip's button stands.
  constexpr float kWidth = (kPageWidth - 16) / 2;
  Node& tile = AddTile(row, std::move(name), At(x, 0, kWidth, kRow));
  // Clear of the tip's button in the top right corner.
  AddCaption(tile, "title", At(kTop, -28, -42, kWidth - 120, 48), titleKey, {.size = 32, .color = kGold});
  AddPanel(tile, "glow", At(kLeftSide, 100, -6, 170, 170), "Atlas/Store/glow");
  AddPicture(tile, "picture", At(kLeftSide, 100, -6, 160, 160), picture);
  return tile;
}

// Puts the two items side by side. The box gets each tile and not the row, so that one can go
// while the other stays.
void BuildItems(Node& group, StoreUI& page, MallPackBox& box) {
  constexpr float kHalf = (kPageWidth - 16) / 4 + 4;
  Node& row = AddRow(group, "itemRow");
  // The stack centres the tiles that show, so a single one left over stands in the middle of the
  // row.
  auto& items = row.Add<StackLayout>();
  items.horizontal = true;
  items.spacing = Vec2(16);
  items.alignment = Vec2(0.5F);

  Node& coins = AddItemTile(row, "coinCard", -kHalf, "pack_double_coin", "ui_store_doublecoin_title");
  box.coinCard = coins;
  page.passCoinCountText = AddAmount(coins, "passCoinCountText", At(kRightSide, -80, 30, 120, 56), "double_coin");
  PriceButton coinBuy = AddPriceButton(coins, "passCoinPackBtn", At(kBottom, 70, 56, 180, 88), Hue::Blue, "video",
                                       "passCoinPackCostText");
  page.passCoinPackBtn = coinBuy.button;
  page.passCoinPackCostText = coinBuy.label;
  // The tip comes as a pair, the button that opens it and its panel, and the page needs both. The
  // panel's text starts 70 down, below the heading.
  const Tip tip = AddTip(coins, "coinPassTipsBtn", "coinPassTips", "ui_store_doublecoin_title", kTopRight);
  page.coinPassTipsBtn = tip.button;
  page.coinPassTips = tip.panel;
  AddCaption(tip.panel, "about", Fill(24, 70, 24, 24), "ui_store_tips_doublecoin", {.size = 26, .wrap = true});
  page.passCoinCount = kDoubleCoinCards;

  // Mirrors the coin card's tile, but has no tip.
  Node& nukes = AddItemTile(row, "nukePack", kHalf, "pack_nuke", "ui_store_nuke_title");
  box.nukePack = nukes;
  page.unkeCountText = AddAmount(nukes, "unkeCountText", At(kRightSide, -80, 30, 120, 56), "nuke");
  PriceButton nukeBuy =
      AddPriceButton(nukes, "unkePackBtn", At(kBottom, 70, 56, 180, 88), Hue::Blue, "video", "unkePackCostText");
  page.unkePackBtn = nukeBuy.button;
  page.unkePackCostText = nukeBuy.label;
  page.unkeCount = kNukes;
}

}  // namespace

// Needs page.Cont to be set, as the box copies it. The box has to exist before the rows are built,
// since each row's builder stores its nodes in it.
void BuildBundles(Node& column, StoreUI& page) {
  Node& section = AddSection(column, "packBox", kTitleRoom + kGroupHeight);
  auto& box = section.Add<MallPackBox>();
  page.mallPackBox = box;
  // The box keeps whole numbers, so a fraction in these heights would be cut off. The two differ
  // by kTitleRoom, the part of the section that stays when rows go.
  box.fullHeight = static_cast<int>(kTitleRoom + kGroupHeight);
  box.groupHeight = static_cast<int>(kGroupHeight);
  AddHeading(section, "bundlesTitle", "ui_store_bundles_title");
  box.content = page.Cont;
  AddCaption(section, "packHint", At(kTop, 0, -136, 640, 44), "ui_store_bundles_hint", {.size = 26, .color = kMuted});

  // The rows hang from the top, so that the group shrinks from its bottom as rows go.
  Node& group = AddBox(section, "groupBox", At(kTop, 0, 0, kPageWidth, kGroupHeight));
  group.GetRect().SetPivot(kTop);
  // The offset now counts from the group's top edge, so the first row starts kTitleRoom below the
  // section's top. With the pivot in the middle, half the group would stand above that line.
  group.GetRect().SetAnchoredPosition({0, -kTitleRoom});
  auto& rows = group.Add<StackLayout>();
  rows.spacing = Vec2(kRowGap);
  box.groupBox = group;
  // The order of these calls is the order of the rows down the page.
  BuildBeginner(group, page, box);
  BuildCommander(group, page, box);
  BuildUltimate(group, page, box);
  BuildInk(group, page, box);
  BuildItems(group, page, box);
}

}  // namespace ink::content::store

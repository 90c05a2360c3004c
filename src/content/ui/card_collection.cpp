#include "content/ui/card_collection.h"

#include "content/ui/home_veil.h"
#include "content/ui/kit/kit.h"
#include "data/cards/card_model.h"
#include "home/cards/battle_card.h"
#include "home/cards/card_boxes.h"
#include "home/cards/hero_card.h"
#include "home/cards/hq_card.h"
#include "home/cards/pop_panel.h"
#include "home/cards/troop_card.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"

namespace ink::content {
namespace {

constexpr const char* kCardAtlas = "Atlas/Cards";
constexpr Vec2 kGridCard{156, 206};
constexpr Vec2 kDeckCard{124, 164};
constexpr float kGridGap = 14;
constexpr int kGridColumns = 4;
constexpr float kPageWidth = 4 * 156 + 3 * kGridGap;
constexpr float kDeckHeight = 300;
constexpr float kTabsHeight = 104;
/// A dark veil over a card not owned, in the card's own shape; the portrait shows through at about 55 % so that the
/// cards not owned can still be told apart.
constexpr Color kLockVeil = Color::Hex(0x0b1222, 0.45F);
/// The darker strip along the bottom that holds a locked card's words clear of its portrait.
constexpr Color kLockBand = Color::Hex(0x060b16, 0.7F);
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kMuted = Color::Hex(0xb9c6e4);
/// The base cards of the base tab, in their order there.
constexpr int kBaseTabCards[] = {kHeadquartersCard, kTowerCard, kAirshipCard, kPlaneCard, kInkCard};

/// The node names of a view's own fields; the five views name the same parts differently.
struct FaceNames {
  const char* picture;
  const char* background;
  const char* levelFrame;
};

/// What BuildCardFace made, for the view's own fields.
struct CardFace {
  Image& picture;
  Image& background;
  Image& levelFrame;
  Node& face;  ///< the button's node, under which everything else lies
};

/// The face that all five card views share: the picture on its rarity, the level frame with the level or the power,
/// and the progress frame along the bottom edge.
CardFace BuildCardFace(Node& root, CardView& view, Vec2 size, const FaceNames& names) {
  // The words keep their size on the smaller deck cards, and so do the frames that hold them.
  constexpr float kFrameHeight = 40;
  constexpr float kBarHeight = 34;
  constexpr float kFaceTextSize = 26;
  view.atlas.folder = kCardAtlas;
  const float scale = size.x / kGridCard.x;
  Image& hit = AddCover(root, "selfBtn", kClear);
  view.selfBtn = hit.GetNode().Add<Button>();
  Node& face = hit.GetNode();

  Image& background = AddPanel(face, names.background, Fill(), "Atlas/Cards/ColorBG_0");
  Image& picture =
      AddIcon(face, names.picture, Fill(10 * scale, 30 * scale, 10 * scale, 42 * scale), "Texture/NullIcon");

  // As wide on a deck card as on the grid's, for the words of "level 10" in every language.
  Image& levelFrame =
      AddPanel(face, names.levelFrame, At(kTop, 0, -20 * scale, 104, kFrameHeight), "Atlas/Cards/Color_0");
  Node& level = levelFrame.GetNode();
  view.LVText = AddLabel(level, "LVText", Fill(6, 2, 6, 6), {.size = kFaceTextSize});
  view.PowerIcon =
      AddIcon(level, "PowerIcon", At(kLeftSide, 16 * scale, 1, 30 * scale, 30 * scale), "Texture/hero_power").GetNode();
  view.PowerText = AddLabel(level, "PowerText", Fill(28 * scale, 2, 6, 6), {.size = kFaceTextSize, .color = kGold});

  Node& frame = AddPanel(face, "Frame", At(kBottom, 0, 22 * scale, size.x - 6 * scale, kBarHeight), "pill").GetNode();
  view.Frame = frame;
  view.FrameValue = AddPanel(frame, "FrameValue", Fill(4), "Texture/frameM");
  view.FrameValue->fill = Image::Fill::FromLeft;
  // Over the whole bar: the count is short enough to clear the arrow, and "max level" needs all of the width.
  view.FrameText = AddLabel(frame, "FrameText", Fill(2, 1, 2, 4), {.size = 22});
  view.FrameArrow =
      AddIcon(frame, "FrameArrow", At(kLeftSide, 6 * scale, 0, 30 * scale, 36 * scale), "Texture/unlevelup");
  return {picture, background, levelFrame, face};
}

/// The veil, the lock and the words of a card not owned, with the level to clear where the view has one, and the
/// new-card dot.
void BuildLock(Node& face, Vec2 size, bool byLevel, GridCardView& view) {
  // Inside the card's rarity frame, which is about 10 units wide at each side; a place is given by its middle.
  constexpr float kInnerInset = 12;
  constexpr float kBandFoot = 6;
  constexpr float kWordsHeight = 54;  // two lines of the words
  constexpr float kPillHeight = 38;
  constexpr float kBandPad = 3;
  // The words lie on the veil, so that they go with it once the card is owned.
  Image& veil = AddPanel(face, "lockMask", Fill(), "Atlas/Cards/ColorBG_0");
  veil.color = kLockVeil;
  view.lockMask = veil.GetNode();
  // A small padlock at the top, where an owned card shows its level, leaves the portrait in view.
  view.lockIcon = AddIcon(face, "lockIcon", At(kTop, 0, -30, 38, 46), "lock").GetNode();
  const float innerWidth = size.x - 2 * kInnerInset;
  const float bandHeight = kWordsHeight + (byLevel ? kPillHeight : 0) + 2 * kBandPad;
  Image& bandImage =
      AddPanel(veil.GetNode(), "lockBand", At(kBottom, 0, kBandFoot + bandHeight / 2, innerWidth, bandHeight), "pill");
  bandImage.color = kLockBand;
  Node& band = bandImage.GetNode();
  // Two short lines fit where one long one would not.
  view.LevelLock =
      AddLabel(band, "LevelLock", At(kTop, 0, -(kBandPad + kWordsHeight / 2), innerWidth - 4, kWordsHeight),
               {.size = 22, .color = kMuted, .wrap = true});
  if (byLevel) {
    Node& pill =
        AddPanel(band, "lockText", At(kBottom, 0, kBandPad + kPillHeight / 2, innerWidth - 4, kPillHeight), "pill")
            .GetNode();
    view.lockText = pill;
    view.lockLevelText = AddLabel(pill, "lockLevelText", Fill(4, 2, 4, 4), {.size = 22, .color = kGold});
  }
  view.newRed = AddIcon(face, "newRed", At(kTopRight, -10, -10, 36, 36), "red_dot").GetNode();
}

/// A card in the collection's grid, of troops or of commanders; a troop's lock opens with the player's level.
template <class View>
void BuildGridCard(Node& root, bool byLevel) {
  Put(root, At(0, 0, kGridCard.x, kGridCard.y));
  auto& view = root.Add<View>();
  const CardFace face = BuildCardFace(root, view, kGridCard, {"Icon", "ColorBG", "ColorImg"});
  view.Icon = face.picture;
  view.ColorBG = face.background;
  view.ColorImg = face.levelFrame;
  BuildLock(face.face, kGridCard, byLevel, view);
}

void BuildTroopCard(Node& root) { BuildGridCard<TroopCard>(root, true); }

void BuildHeroCard(Node& root) { BuildGridCard<HeroCard>(root, false); }

/// A base card of the base tab, with its picture fixed here.
void AddBaseCard(Node& grid, int cardId) {
  Node& root = AddBox(grid, "HQCard" + std::to_string(cardId), At(0, 0, kGridCard.x, kGridCard.y));
  auto& view = root.Add<HQCard>();
  view.CardId = cardId;
  const CardFace face = BuildCardFace(root, view, kGridCard, {"CardIcon", "ColorBG", "Color"});
  if (const CardVO* card = CardModel::Instance().GetCardById(cardId))
    face.picture.sprite = view.atlas.Get(card->IconName);
  view.ColorBG = face.background;
  view.Color = face.levelFrame;
  BuildLock(face.face, kGridCard, true, view);
}

template <class Slot>
Slot& AddDeckSlot(Node& row, const std::string& name, float x) {
  Node& root = AddBox(row, name, At(x, 0, kDeckCard.x, kDeckCard.y));
  auto& view = root.Add<Slot>();
  const CardFace face = BuildCardFace(root, view, kDeckCard, {"CardIcon", "colorCard", "levelImage"});
  view.CardIcon = face.picture;
  view.colorCard = face.background;
  view.levelImage = face.levelFrame;
  return view;
}

/// The deck: four troop slots and, apart from them, the commander's.
void BuildDeck(Node& column) {
  Node& deck = AddPanel(column, "deck", At(0, 0, kPageWidth + 20, kDeckHeight), "well").GetNode();
  AddCaption(deck, "deckTitle", At(kTop, -80, -32, 460, 44), "ui_units_deck", {.size = 32, .color = kGold});
  AddCaption(deck, "heroTitle", At(kTopRight, -88, -32, 170, 44), "ui_units_deck_commander",
             {.size = 26, .color = kMuted});
  Node& row = AddBox(deck, "BattleCards", At(0, -26, kPageWidth, kDeckCard.y));
  // The troop slots close together; the commander's stands apart at the right, past a divider.
  constexpr float kStep = kDeckCard.x + 6;
  for (int slot = 0; slot < 4; ++slot) {
    auto& card = AddDeckSlot<BattleCard>(row, "BattleCard" + std::to_string(slot),
                                         -kPageWidth / 2 + kDeckCard.x / 2 + kStep * static_cast<float>(slot));
    card.index = slot;
  }
  AddPanel(row, "divider", At(kPageWidth / 2 - kDeckCard.x - 16, 0, 8, kDeckCard.y - 24), "pill");
  AddDeckSlot<BattleHeroCard>(row, "BattleHeroCard", kPageWidth / 2 - kDeckCard.x / 2);
}

/// A tab: its button while not chosen, its highlight while chosen, and its dot over both.
struct Tab {
  Button& button;
  Node& highlight;
  Node& dot;
};

Tab AddTab(Node& row, const std::string& name, float x, const char* key) {
  Node& tab = AddBox(row, name + "Tab", At(x, 0, 218, 92));
  Button& button = AddIconButton(tab, name + "TagBtn", Fill(), "Texture/tab_off");
  AddCaption(button.GetNode(), "Text", Fill(14, 6, 14, 14), key, {.size = 30, .color = kMuted});
  Node& highlight = AddPanel(tab, name + "Tag", Fill(), "Texture/tab_on").GetNode();
  AddCaption(highlight, "Text", Fill(14, 6, 14, 14), key, {.size = 32});
  Node& dot = AddIcon(tab, name + "Red", At(kTopRight, -8, -8, 38, 38), "red_dot").GetNode();
  return {button, highlight, dot};
}

/// A page of the tabs: a grid of cards, the width of the deck.
GridLayout& AddPage(Node& column, const char* name, const char* gridName, Ref<Node>& page) {
  Node& node = AddBox(column, name, At(0, 0, kPageWidth, kGridCard.y));
  page = node;
  GridLayout& grid =
      AddGrid(node, gridName, {.anchorMin = kTopLeft, .anchorMax = kTopRight}, kGridColumns, kGridCard, Vec2(kGridGap));
  grid.GetRect().SetPivot(kTop);
  grid.fitHeight = true;
  return grid;
}

void BuildPopPanel(Node& root) {
  Put(root, Fill());
  auto& pop = root.Add<PopPanel>();
  root.Add<HomeVeil>();
  Node& page = AddPopupPage(root, pop);

  // The header: the coins, the switch between levels and power, and the way out.
  Node& coin = AddPanel(page, "coin", At(kTop, -190, -66, 250, 76), "pill").GetNode();
  pop.coinBox = coin;
  AddIcon(coin, "coinIcon", At(kLeftSide, 30, 2, 70, 70), "goldcoin");
  pop.coinText = AddLabel(coin, "coinText", Fill(70, 4, 24, 8), {.size = 36});
  Button& change = AddButton(page, "changeShowBtn", At(kTopRight, -275, -66, 300, 88), Hue::Blue, "");
  pop.changeShowBtn = change;
  change.GetNode().Children().front()->Get<Text>()->fontSize = 30;
  pop.CloseBtn = AddIconButton(page, "CloseBtn", At(kTopRight, -64, -70, 96, 96), "close");

  Node& body = AddPanel(page, "body", Fill(12, 196, 12, 16), "panel").GetNode();
  pop.body = body;
  Node& ribbon = AddPanel(body, "ribbon", At(kTop, 0, 6, 440, 100), "ribbon").GetNode();
  AddCaption(ribbon, "title", Fill(60, 8, 60, 30), "ui_units_title", {.size = 40});

  ScrollView& scroll = AddScrollView(body, "scroll", Fill(10, 84, 10, 20), 18);
  pop.scroll = scroll;
  Node& column = *scroll.content;
  column.Require<StackLayout>().padding = {.top = 10};
  BuildDeck(column);

  Node& tabs = AddBox(column, "tabs", At(0, 0, kPageWidth, kTabsHeight));
  const Tab troop = AddTab(tabs, "troop", -230, "ui_units_tab_troops");
  const Tab hq = AddTab(tabs, "hq", 0, "ui_units_tab_base");
  const Tab hero = AddTab(tabs, "hero", 230, "ui_units_tab_commanders");
  pop.troopTagBtn = troop.button;
  pop.troopTag = troop.highlight;
  pop.troopRed = troop.dot;
  pop.hqTagBtn = hq.button;
  pop.hqTag = hq.highlight;
  pop.hqRed = hq.dot;
  pop.heroTagBtn = hero.button;
  pop.heroTag = hero.highlight;
  pop.heroRed = hero.dot;

  GridLayout& troopGrid = AddPage(column, "troopPanel", "troopGrid", pop.troopPanel);
  troopGrid.GetNode().Add<FightCardBox>();
  pop.troopGrid = troopGrid.GetNode();
  GridLayout& baseGrid = AddPage(column, "hqPanel", "hqGrid", pop.hqPanel);
  for (const int id : kBaseTabCards) AddBaseCard(baseGrid.GetNode(), id);
  pop.hqPanel->GetRect().SetSize({kPageWidth, 2 * kGridCard.y + kGridGap + PopPanel::kNoBannerRoom});
  GridLayout& heroGrid = AddPage(column, "heroPanel", "heroGrid", pop.heroPanel);
  heroGrid.GetNode().Add<HeroCardBox>();
  pop.heroPanel->GetRect().SetSize({kPageWidth, kGridCard.y + PopPanel::kNoBannerRoom});

  // The troop tab is the one shown first.
  hq.highlight.SetActive(false);
  pop.hqPanel->SetActive(false);
  hero.highlight.SetActive(false);
  pop.heroPanel->SetActive(false);
  troop.button.SetActive(false);
}

}  // namespace

void RegisterCardCollection() {
  Template::Register("UI/PopPanel", BuildPopPanel);
  Template::Register("UI/TroopCard", [](Node& root) { BuildTroopCard(root); });
  Template::Register("UI/HeroCard", [](Node& root) { BuildHeroCard(root); });
}

}  // namespace ink::content

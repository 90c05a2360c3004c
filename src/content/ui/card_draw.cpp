#include "content/ui/card_draw.h"

#include <fmt/format.h>

#include "content/ui/home_veil.h"
#include "content/ui/kit/kit.h"
#include "content/ui/rest_fade.h"
#include "core/localization/localization_text.h"
#include "home/draws/card_flip.h"
#include "home/draws/get_card_panel.h"
#include "home/draws/mall_show_panel.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr const char* kCards = "Atlas/Cards";
constexpr float kRaysTurn = 24;  ///< seconds for the light behind the card to turn once
/// The card at its own size, and where it stands above the screen's middle: low enough and small enough that at twice
/// its size, as it springs up, its banner still clears the top of a 16:9 screen (667 above the middle).
constexpr Vec2 kCardSize{320, 430};
constexpr float kCardY = 70;
constexpr float kCardScale = 1.06F;
/// Where the pack's cards and the items stand above the screen's middle.
constexpr float kPageY = 60;
constexpr int kPackSlots = 10;
/// Where the middle of the pack's two columns of cards stands above the screen's middle.
constexpr float kPackY = 80;

void BuildGetCardPanel(Node& root) {
  Put(root, Fill());
  auto& pop = root.Add<GetCardPanel>();
  root.Add<HomeVeil>();
  pop.atlas.folder = kCards;
  pop.heroAtlas.folder = kCards;
  Node& page = AddPopupPage(root, pop, 0);

  AddHalo(page, kCardY);
  const CardReveal card = AddCardReveal(page, kCardY);
  // The buttons lie over the burst, which would otherwise wash them out, and under the card, which passes over them
  // while it is grown. Both stay above the home screen's bottom bar (its battle button comes up to 456 below the
  // middle), which would otherwise show under the dimming.
  pop.closeBtn = AddButton(page, "closeBtn", At(0, -275, 300, 112), Hue::Green, "result_claim");
  pop.closeCaption = pop.closeBtn->GetNode().Find("Text")->Require<LocalizationText>();
  Button& more = AddButton(page, "freeMoreBtn", At(0, -400, 340, 104), Hue::Blue, "");
  AddIcon(more.GetNode(), "videoIcon", At(kLeftSide, 52, 6, 64, 64), "video");
  AddCaption(more.GetNode(), "Text", Fill(90, 10, 18, 20), "ui_draw_one_more", {.size = 34});
  pop.freeMoreBtn = more;
  card.image.GetNode().Parent()->MoveLast();
  FadeInAtRest(pop.closeBtn->GetNode(), card.image.GetNode());
  FadeInAtRest(more.GetNode(), card.image.GetNode());
  pop.StarBox = card.starBox;
  pop.image = card.image;
  pop.icon = card.icon;
  pop.titleImage = card.titleImage;
  pop.titleText = card.titleText;
  pop.nameText = card.nameText;

  // A crate of several cards says which one is shown, above the card.
  Node& count =
      AddPanel(page, "countBox", At(0, kCardY + kCardSize.y * kCardScale / 2 + 100, 260, 68), "pill").GetNode();
  pop.countText = AddLabel(count, "countText", Fill(14, 4, 14, 10), {.size = 34, .color = kAmber});
  count.SetActive(false);
}

/// A ten-card pack's slot: a card back that the flip turns to the card's face, the picture on it and, beside the
/// card, its name, which shows with the face. The cards stand in two columns of five, which leaves each name room for
/// the longest single word of any language at the smallest size.
void AddSlot(Node& box, int index) {
  constexpr int kRows = 5;
  constexpr Vec2 kSlot{112, 150};
  constexpr Vec2 kNamePlate{232, 86};
  constexpr float kNameGap = 8;
  constexpr float kRowPitch = 158;
  constexpr float kColumnGap = 14;
  constexpr float kItemWidth = kSlot.x + kNameGap + kNamePlate.x;
  const int column = index / kRows;
  const int row = index % kRows;
  const float x = (column == 0 ? -1 : 1) * (kItemWidth + kColumnGap) / 2 - kItemWidth / 2 + kSlot.x / 2;
  const float y = (static_cast<float>(kRows - 1) / 2 - static_cast<float>(row)) * kRowPitch;
  Node& slot =
      AddPanel(box, fmt::format("slot{}", index), At(x, y, kSlot.x, kSlot.y), "Atlas/Draws/card_back").GetNode();
  Node& picture = AddIcon(slot, "icon", At(0, 11, 86, 86), "Atlas/Cards/rifleman").GetNode();
  picture.SetLocalScale(0);
  slot.Add<CardFlip>().face = picture;
  Node& plate =
      AddPanel(slot, "namePlate", At(kRightSide, kNameGap + kNamePlate.x / 2, 0, kNamePlate.x, kNamePlate.y), "pill")
          .GetNode();
  AddCaption(plate, "nameText", Fill(12, 4, 12, 8), "", {.size = 28, .wrap = true});
  plate.SetLocalScale(0);
}

/// An item of a store bundle: its picture on a tile, its name and, for some, the amount.
Node& AddTile(Node& grid, const char* name, const char* sprite, const char* key, Ref<Text>* amount) {
  Node& tile = AddPanel(grid, name, Fill(), "panel").GetNode();
  AddIcon(tile, "icon", At(kTop, 0, -84, 130, 130), sprite);
  AddCaption(tile, "name", At(kBottom, 0, 34, 220, 44), key, {.size = 28, .color = kAmber});
  if (amount != nullptr) {
    Node& badge = AddPanel(tile, "amount", At(kTopRight, -46, -34, 100, 52), "pill").GetNode();
    *amount = AddLabel(badge, "Text", Fill(8, 3, 8, 7), {.size = 30});
  }
  tile.SetActive(false);
  return tile;
}

void BuildMallShowPanel(Node& root) {
  Put(root, Fill());
  auto& pop = root.Add<MallShowPanel>();
  root.Add<HomeVeil>();
  pop.atlas.folder = kCards;
  Node& page = AddPopupPage(root, pop, 0);
  AddHalo(page, kPageY);

  Node& cards = AddBox(page, "cardBox", At(0, kPackY, 712, 790));
  pop.cardBox = cards;
  for (int i = 0; i < kPackSlots; ++i) AddSlot(cards, i);
  cards.SetActive(false);
  Node& title = AddPanel(page, "cardTitle", At(0, kPackY + 460, 560, 116), "ribbon").GetNode();
  pop.cardTitle = title;
  AddCaption(title, "txtTitle", Fill(62, 8, 62, 32), "ui_draw_pack_title", {.size = 44});
  title.SetActive(false);

  // The items stand on the light like the pack's cards, so that one alone is no small thing in a big empty frame.
  Node& items = AddBox(page, "itemBox", At(0, kPageY, 620, 620));
  pop.itemBox = items;
  Node& itemRibbon = AddPanel(items, "ribbon", At(kTop, 0, -6, 480, 108), "ribbon").GetNode();
  AddCaption(itemRibbon, "txtTitle", Fill(62, 8, 62, 30), "result_reward", {.size = 42});
  GridLayout& grid = AddGrid(items, "grounp", Fill(40, 120, 40, 40), 2, {250, 210}, {30, 30});
  pop.grounp = grid;
  Node& tiles = grid.GetNode();
  pop.adsIcon = AddTile(tiles, "adsIcon", "Atlas/Draws/no_ads", "ui_draw_item_noads", nullptr);
  pop.doublecoinIcon = AddTile(tiles, "doublecoinIcon", "double_coin", "ui_draw_item_doublecoin", &pop.doublecoinText);
  pop.unkeIcon = AddTile(tiles, "unkeIcon", "nuke", "ui_draw_item_nuke", &pop.unkeText);
  pop.allcardIcon = AddTile(tiles, "allcardIcon", "Atlas/Draws/all_cards", "ui_draw_item_allcards", nullptr);
  items.SetActive(false);

  pop.closeBtn = AddButton(page, "closeBtn", At(0, -390, 300, 112), Hue::Green, "result_claim");
  // The pack's cards turn together, so the first one tells when they are all face up.
  FadeInAtRest(pop.closeBtn->GetNode(), *cards.Children().front());
}

}  // namespace

void FadeInAtRest(Node& button, Node& card) {
  button.Add<CanvasGroup>().SetAlpha(0);
  button.Add<RestFade>().card = card;
}

void AddHalo(Node& page, float y) {
  Image& rays = AddIcon(page, "halo", At(0, y, 900, 900), "victory_rays");
  rays.color = kWhite.WithAlpha(0.3F);
  rays.GetNode().Add<UiClip>().Animate(rays.GetNode(), UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
}

CardReveal AddCardReveal(Node& page, float y) {
  Node& starBox = AddBox(page, "StarBox", At(0, y, 0, 0));
  // The card's own scale belongs to the flip, so its box sets the size at which it rests.
  Node& box = AddBox(page, "cardBox", At(0, y, kCardSize.x, kCardSize.y));
  box.SetLocalScale(kCardScale);
  Image& card = AddPanel(box, "image", Fill(), "Atlas/Draws/card_back");
  Node& face = AddBox(card.GetNode(), "face", Fill());
  card.GetNode().Add<CardFlip>().face = face;
  Image& icon = AddIcon(face, "icon", At(0, 34, 244, 244), "Atlas/Cards/rifleman");
  icon.GetNode().SetActive(false);
  Image& titleImage = AddPanel(face, "titleImage", At(kTop, 0, 4, 300, 84), "Atlas/Draws/banner");
  Text& titleText = AddLabel(titleImage.GetNode(), "titleText", Fill(52, 8, 52, 24), {.size = 34});
  Node& plate = AddPanel(face, "namePlate", At(kBottom, 0, 56, 262, 70), "well").GetNode();
  Text& nameText = AddLabel(plate, "nameText", Fill(12, 6, 12, 10), {.size = 38});
  return {card, icon, titleImage, titleText, nameText, starBox};
}

void RegisterCardDraw() {
  Template::Register("UI/GetCardPanel", BuildGetCardPanel);
  Template::Register("UI/MallShowPanel", BuildMallShowPanel);
}

}  // namespace ink::content

#include "content/ui/card_draw.h"

#include "content/ui/kit/kit.h"
#include "home/draws/card_flip.h"
#include "home/draws/get_card_panel.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr const char* kCards = "Atlas/Cards";
constexpr float kRaysTurn = 24;  ///< seconds for the light behind the card to turn once
/// The card at its own size, and where it stands above the screen's middle.
constexpr Vec2 kCardSize{320, 430};
constexpr float kCardY = 110;
constexpr float kCardScale = 1.12F;

/// The slow light behind the card that stays after the burst has gone.
void AddHalo(Node& parent, float y) {
  Image& rays = AddIcon(parent, "halo", At(0, y, 900, 900), "victory_rays");
  rays.color = kWhite.WithAlpha(0.3F);
  rays.GetNode().Add<UiClip>().Animate(rays.GetNode(), UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
}

void BuildGetCardPanel(Node& root) {
  Put(root, Fill());
  auto& pop = root.Add<GetCardPanel>();
  pop.atlas.folder = kCards;
  pop.heroAtlas.folder = kCards;
  pop.mask = AddCover(root, "mask", kBlack.WithAlpha(0));
  Node& page = AddBox(root, "container", Fill());
  pop.container = page;
  pop.block = AddBox(root, "block", Fill()).Add<Empty4Raycast>();
  pop.block->SetActive(false);

  AddHalo(page, kCardY);

  // The card: its back until the half turn, then its rarity's face with the picture, the banner and the name.
  // The burst lights the card from behind, so that the card itself stays clear to read.
  pop.StarBox = AddBox(page, "StarBox", At(0, kCardY, 0, 0));
  // The card's own scale belongs to the flip, so its box sets the size at which it rests.
  Node& box = AddBox(page, "cardBox", At(0, kCardY, kCardSize.x, kCardSize.y));
  box.SetLocalScale(kCardScale);
  Image& card = AddPanel(box, "image", Fill(), "Atlas/Draws/card_back");
  pop.image = card;
  Node& face = AddBox(card.GetNode(), "face", Fill());
  card.GetNode().Add<CardFlip>().face = face;
  pop.icon = AddIcon(face, "icon", At(0, 41, 250, 250), "Atlas/Cards/rifleman");
  pop.icon->SetActive(false);
  pop.titleImage = AddPanel(face, "titleImage", At(kTop, 0, 4, 300, 84), "Atlas/Draws/banner");
  pop.titleText = AddLabel(pop.titleImage->GetNode(), "titleText", Fill(52, 8, 52, 24), {.size = 34});
  pop.nameText = AddLabel(face, "nameText", At(kBottom, 0, 65, 240, 56), {.size = 38});

  pop.closeBtn = AddButton(page, "closeBtn", At(0, -320, 300, 112), Hue::Green, "result_claim");
  Button& more = AddButton(page, "freeMoreBtn", At(0, -455, 340, 112), Hue::Blue, "");
  AddIcon(more.GetNode(), "videoIcon", At(kLeftSide, 52, 6, 64, 64), "video");
  AddCaption(more.GetNode(), "Text", Fill(90, 10, 18, 20), "ui_draw_one_more", {.size = 34});
  pop.freeMoreBtn = more;
}

}  // namespace

void RegisterCardDraw() { Template::Register("UI/GetCardPanel", BuildGetCardPanel); }

}  // namespace ink::content

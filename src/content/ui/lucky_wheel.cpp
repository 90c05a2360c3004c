#include "content/ui/lucky_wheel.h"

#include <cmath>
#include <string>

#include "content/ui/card_draw.h"
#include "content/ui/kit/kit.h"
#include "content/ui/upright_flip.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"
#include "store/wheel/lucky_spin.h"
#include "store/wheel/lucky_spin_bg.h"
#include "store/wheel/lucky_spin_item.h"
#include "store/wheel/lucky_spin_panel.h"
#include "store/wheel/lucky_spin_reveal.h"

namespace ink::content {
namespace {

constexpr const char* kWheel = "Atlas/Wheel/";
/// The wheel's middle: this share of the page's height and this much more above its foot, which sets it 20 above the
/// middle of a 16:9 screen and lets it come down toward the buttons on a taller one.
constexpr Vec2 kWheelAnchor{0.5F, 0.318F};
constexpr float kWheelFromAnchor = 263;
/// The sizes of the rim and of the disc that turns inside it.
constexpr float kRimSize = 680;
constexpr float kDiscSize = 560;
/// Each prize's middle from the wheel's.
constexpr float kPrizeRadius = 182;
constexpr int kLights = 16;
constexpr float kLightRadius = 312;
constexpr float kLightSize = 64;
/// The pointer's tip reaches this far into the disc.
constexpr float kPointerTip = 262;
constexpr Vec2 kPointerSize{110, 140};
constexpr Vec2 kSpinButton{300, 128};
constexpr float kRaysTurn = 40;  ///< seconds for the light behind the wheel to turn once
/// Where a reveal's card stands above the page's middle, as the card draw's does.
constexpr float kRevealY = 70;

/// The slices' colours, from the top anticlockwise: the wheel's own twelve pastels, each prize on a tint of its own.
constexpr std::array<Color, LuckySpinBg::kSlices> kSliceColours{
    Color::Hex(0xf7cdcd), Color::Hex(0xfce4de), Color::Hex(0xf9d2ac), Color::Hex(0xffe6bb),
    Color::Hex(0xfff39c), Color::Hex(0xd8e5b3), Color::Hex(0x9edd9e), Color::Hex(0x9ee5d8),
    Color::Hex(0xbde6f0), Color::Hex(0xa5a5d6), Color::Hex(0xd1bbf2), Color::Hex(0xdca3e8)};

std::string WheelSprite(const char* name) { return std::string(kWheel) + name; }

/// The wheel's prize: a card on its rarity's frame, or coins or gems, and how many. The picture and the number each
/// turn half round while they pass through the wheel's lower half, so that none reads upside down.
void BuildItem(Node& root) {
  Put(root, At(0, kPrizeRadius, 110, 170));
  auto& item = root.Add<LuckySpinItem>();
  Node& prize = AddBox(root, "prize", At(0, 28, 110, 110));
  item.iconBg = AddPanel(prize, "iconBg", At(0, 0, 90, 108), "Atlas/Cards/ColorBG_0");
  // A card's picture is drawn at one and a half times this, filling its frame.
  item.icon = AddIcon(prize, "icon", At(0, 0, 62, 62), "goldcoin");
  Node& amount = AddBox(root, "amount", At(0, -50, 110, 44));
  item.numText = AddLabel(amount, "numText", Fill(), {.size = 32});
  root.Add<UprightFlip>().parts = {prize, amount};
}

/// The disc that turns: twelve coloured wedges with lines between them, and the prizes on top.
LuckySpin& AddDisc(Node& wheelBox, LuckySpinPanel& page) {
  Node& disc = AddBox(wheelBox, "luckySpin", At(0, 0, kDiscSize, kDiscSize));
  auto& spin = disc.Add<LuckySpin>();
  // Most spins slow down smoothly; one in fifteen runs a little past and creeps back, for a moment of doubt.
  spin.curve = {Curve{{0, 0, 3.2F}, {0.6F, 0.93F, 0.35F}, {1, 1, 0}}, Curve{{0, 0, 3}, {0.72F, 1.025F, 0}, {1, 1, 0}}};
  spin.TimerPerRound = 1.25F;
  spin.spinPanel = page;

  Node& back = AddBox(disc, "luckySpinBg", Fill());
  auto& wedges = back.Add<LuckySpinBg>();
  wedges.whiteBg = Sprite::Load(WheelSprite("disc"));
  wedges.colors = kSliceColours;
  for (int i = 0; i < LuckySpinBg::kSlices; ++i) {
    wedges.pices.emplace_back(AddPanel(back, "pice" + std::to_string(i), Fill(), WheelSprite("disc")));
  }
  for (int i = 0; i < LuckySpinBg::kSlices; ++i) {
    Node& holder = AddBox(back, "line" + std::to_string(i), At(0, 0, 0, 0));
    AddPanel(holder, "Image", At(0, kDiscSize / 4, 8, kDiscSize / 2), WheelSprite("line"));
    wedges.lines.emplace_back(holder);
  }
  page.luckySpinBg = wedges;
  page.spinParent = AddBox(disc, "spinParent", Fill());
  page.rotateCenter = AddBox(disc, "rotateCenter", At(0, 0, 0, 0));
  page.spinOBj = &Template::Load("UI/LuckySpinItem");
  return spin;
}

/// The rim's bulbs, lit by turns: the page splits them into the odd and the even ones.
void AddLights(Node& wheelBox, LuckySpinPanel& page) {
  Node& lights = AddBox(wheelBox, "lightTrans", Fill());
  for (int i = 0; i < kLights; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kLights;
    AddIcon(lights, "light" + std::to_string(i),
            At(kLightRadius * std::sin(angle), kLightRadius * std::cos(angle), kLightSize, kLightSize),
            WheelSprite("light"));
  }
  page.lightTrans = lights;
}

/// A balance in the top bar: its icon and its number.
Text& AddBalance(Node& bar, const char* name, float x, float width, const char* icon) {
  Node& pill = AddPanel(bar, name, At(x, 0, width, 76), "pill").GetNode();
  AddIcon(pill, "icon", At(kLeftSide, 30, 2, 70, 70), icon);
  return AddLabel(pill, "Text", Fill(66, 4, 22, 8), {.size = 38});
}

void AddTopBar(Node& root, LuckySpinPanel& page) {
  Node& top = AddBox(root, "topRect", At(kTop, 0, -70, 750, 120));
  page.topRect = top;
  page.closeBtn = AddIconButton(top, "closeBtn", At(kLeftSide, 66, 0, 96, 96), "back");
  page.coinText = AddBalance(top, "coin", 20, 240, "goldcoin");
  page.gemText = AddBalance(top, "gem", 262, 200, "gem");
  Node& ribbon = AddPanel(top, "ribbon", At(0, -118, 520, 108), "ribbon").GetNode();
  AddCaption(ribbon, "title", Fill(62, 8, 62, 30), "ui_luckyspin_title", {.size = 44});
}

void AddButtons(Node& root, LuckySpinPanel& page) {
  Node& row = AddBox(root, "btnRow", At(kBottom, 0, 128, 700, kSpinButton.y));
  auto& layout = row.Add<StackLayout>();
  layout.horizontal = true;
  layout.spacing = {36, 0};
  layout.alignment = {0.5F, 0.5F};

  Node& group = AddBox(row, "startBtnGroup", At(0, 0, kSpinButton.x, kSpinButton.y));
  page.startBtnGroup = group.Add<CanvasGroup>();
  auto& fit = group.Add<StackLayout>();
  fit.horizontal = true;
  fit.fitWidth = true;

  Button& gems = AddButton(group, "startBtn", At(0, 0, kSpinButton.x, kSpinButton.y), Hue::Amber, "ui_luckyspin_spin");
  Put(*gems.GetNode().Find("Text"), Fill(18, 8, 18, 58));
  Node& price = AddPanel(gems.GetNode(), "price", At(kBottom, 0, 36, 170, 50), "pill").GetNode();
  AddIcon(price, "gem", At(kLeftSide, 26, 1, 46, 46), "gem");
  page.spinCostText = AddLabel(price, "spinCostText", Fill(52, 3, 14, 7), {.size = 32});
  page.startBtn = gems;

  Button& free = AddButton(group, "freeBtn", At(0, 0, kSpinButton.x, kSpinButton.y), Hue::Amber, "ui_luckyspin_free");
  free.GetNode().Find("Text")->Require<Text>().fontSize = 44;
  free.GetNode().Add<UiClip>().Animate(free.GetNode(), UiClip::Property::Scale, {{0, 1}, {0.6F, 1.06F}, {1.2F, 1}});
  page.freeBtn = free;

  Button& video = AddButton(row, "videoBtn", At(0, 0, kSpinButton.x, kSpinButton.y), Hue::Blue, "ui_luckyspin_spin");
  Put(*video.GetNode().Find("Text"), Fill(100, 8, 18, 20));
  AddIcon(video.GetNode(), "videoIcon", At(kLeftSide, 58, 6, 76, 76), "video");
  page.videoBtnGroup = video.GetNode().Add<CanvasGroup>();
  page.videoBtn = video;
}

void BuildPanel(Node& root) {
  Put(root, Fill());
  auto& page = root.Add<LuckySpinPanel>();
  page.cardAtlas.folder = "Atlas/Cards";
  page.homeAtlas.folder = "Atlas/Common";
  // The page covers the home screen and takes every touch that meets it.
  AddPanel(root, "bg", Fill(), WheelSprite("page_bg")).raycastTarget = true;

  Node& area = AddBox(root, "wheelArea", At(kWheelAnchor, 0, kWheelFromAnchor, kRimSize, kRimSize));
  Node& rays = AddIcon(area, "rays", At(0, 0, 1200, 1200), "victory_rays").GetNode();
  rays.Require<Image>().color = kWhite.WithAlpha(0.16F);
  rays.Add<UiClip>().Animate(rays, UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
  AddIcon(area, "stand", At(0, -kRimSize / 2 - 6, 300, 150), WheelSprite("stand"));

  Node& wheelBox = AddBox(area, "wheelBox", Fill());
  AddIcon(wheelBox, "rim", Fill(), WheelSprite("rim"));
  page.luckySpin = AddDisc(wheelBox, page);
  AddLights(wheelBox, page);
  AddIcon(wheelBox, "hub", At(0, 0, 150, 150), WheelSprite("hub"));
  // The pointer turns about its pin's head, which is this share of its height up from its tip.
  constexpr float kPinHead = 0.63F;
  Node& pointer =
      AddIcon(wheelBox, "pointer", At(0, kPointerTip + kPointerSize.y * kPinHead, kPointerSize.x, kPointerSize.y),
              WheelSprite("pointer"))
          .GetNode();
  pointer.GetRect().SetPivot({0.5F, kPinHead});
  // Each slice that passes flicks the tip the way that the wheel turns.
  auto& flick = pointer.Add<UiClip>();
  flick.loop = false;
  flick.playOnEnable = false;
  flick.Animate(pointer, UiClip::Property::Turn, {{0, 0}, {0.04F, 12}, {0.14F, 0}});
  page.luckySpin->tickClip = flick;

  page.freeSpinText = AddLabel(root, "freeSpinText", At(kBottom, 0, 232, 640, 48), {.size = 30, .color = kAmber});
  AddButtons(root, page);
  AddTopBar(root, page);
  page.block = AddBox(root, "block", Fill()).Add<Empty4Raycast>();
  page.block->SetActive(false);
}

/// What both reveals share: a dimmed page, the turning light, the card and the claim button.
void BuildReveal(Node& root, LuckySpinReveal& pop) {
  Put(root, Fill());
  pop.atlas.folder = "Atlas/Cards";
  Node& page = AddPopupPage(root, pop, 0);
  AddHalo(page, kRevealY);
  pop.closeBtn = AddButton(page, "closeBtn", At(0, -300, 300, 112), Hue::Green, "result_claim");
  const CardReveal card = AddCardReveal(page, kRevealY);
  FadeInAtRest(pop.closeBtn->GetNode(), card.image.GetNode());
  // The burst stays behind the claim button, which stays behind the card while it is grown.
  pop.closeBtn->GetNode().SetSiblingIndex(card.starBox.SiblingIndex());
  pop.StarBox = card.starBox;
  pop.image = card.image;
  pop.icon = card.icon;
  pop.titleImage = card.titleImage;
  pop.titleText = card.titleText;
  pop.nameText = card.nameText;
}

}  // namespace

void RegisterLuckyWheel() {
  Template::Register("UI/LuckySpinItem", BuildItem);
  Template::Register("UI/LuckSpinPanel", BuildPanel);
  Template::Register("UI/LuckySpinGetDiamAndGold", [](Node& root) { BuildReveal(root, root.Add<LuckSpinGetMoney>()); });
  Template::Register("UI/LuckySpinGetCard", [](Node& root) { BuildReveal(root, root.Add<LuckySpinGetCardPanel>()); });
}

}  // namespace ink::content

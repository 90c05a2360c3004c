/*
 * Builds four battle pop-ups and registers them as templates under "UI/" names. Each builder adds
 * the pop-up's component to the root, lays out the widgets and stores references to them in the
 * component's fields; no button is connected here. The nuke and skill pop-ups share a targeting
 * frame that leaves the field in view, while the revive and support pop-ups stand on the kit's
 * framed panel.
 */
#include "content/ui/battle_pops.h"

#include <string>

#include "battle_ui/nuke_pop.h"
#include "battle_ui/revive_pop.h"
#include "battle_ui/skill_pop.h"
#include "battle_ui/support_card.h"
#include "battle_ui/support_pop.h"
#include "content/ui/kit/kit.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kSky = Color::Hex(0x7cc8ff);
constexpr Color kCardBlue = Color::Hex(0x8fb4ff);  ///< tints the navy panel to the lighter blue of a card
/// A light tint over the frozen field, so that it stays easy to aim at.
constexpr float kAimTint = 0.22F;
constexpr Vec2 kCardSize{204, 318};
// Tied to the layout: BuildSupportCard centres the card with index 1, and the card box is sized
// for exactly three, so another count needs both changed.
constexpr int kOffers = 3;

/// The frozen field under a targeting pop-up: a tint that keeps the HUD from the finger, a banner with the job, a
/// cancel button and the mark that follows the finger.
struct AimFrame {
  Node& banner;
  Button& exit;
  Node& aim;
};

// Stretches the root over its parent and builds the parts that both targeting pop-ups share. The
// banner comes back without icon or title, for the caller to fill, and the caller must also store
// the exit button and the mark in its own fields.
AimFrame AddAimFrame(Node& root, std::string_view ribbon, std::string_view hintKey, std::string_view aimSprite,
                     float aimSize) {
  Put(root, Fill());
  AddCover(root, "tint", kBlack.WithAlpha(kAimTint));
  Node& aim = AddIcon(root, "aim", At(0, 0, aimSize, aimSize), aimSprite).GetNode();
  auto& clip = aim.Add<UiClip>();
  // The last key returns to the scale of the first, so the swell shows no jump if the clip
  // repeats; the hint's pulse below keeps to the same rule.
  clip.Animate(aim, UiClip::Property::Scale, {{0, 1}, {0.45F, 1.08F}, {0.9F, 1}});

  Node& banner = AddPanel(root, "banner", At(kTop, 0, -250, 640, 150), ribbon).GetNode();
  Node& hint = AddPanel(root, "hint", At(kTop, 0, -362, 560, 76), "pill").GetNode();
  AddCaption(hint, "txtHint", Fill(26, 6, 26, 10), std::string(hintKey), {.size = 30});
  auto& pulse = hint.Add<UiClip>();
  pulse.Animate(hint, UiClip::Property::Scale, {{0, 1}, {0.6F, 1.05F}, {1.2F, 1}});

  Button& exit = AddButton(root, "exitBtn", At(kBottom, 0, 170, 300, 104), Hue::Red, "general_cancel");
  return {banner, exit, aim};
}

void BuildNukePop(Node& root) {
  auto& pop = root.Add<NukePop>();
  // The mark is 430 across, nearly twice the 220 of the skill pop-up's.
  const AimFrame frame = AddAimFrame(root, "ribbon", "ui_nuke_aim", "aim_blast", 430);
  AddIcon(frame.banner, "icon", At(kLeftSide, 70, 18, 104, 104), "nuke");
  AddCaption(frame.banner, "txtTitle", Fill(130, 16, 60, 52), "ui_nuke_title", {.size = 46});
  pop.exitBtn = frame.exit;
  pop.aim = frame.aim;
}

void BuildSkillPop(Node& root) {
  auto& pop = root.Add<SkillPop>();
  const AimFrame frame = AddAimFrame(root, "ribbon_blue", "ui_skill_aim", "aim_reticle", 220);
  pop.atlas.folder = "Atlas/Cards";
  // The icon starts with one skill's sprite and the name label with no text, so both have to be
  // set for the skill in use.
  pop.skillIcon = AddIcon(frame.banner, "skillIcon", At(kLeftSide, 70, 18, 104, 104), "Atlas/Cards/skill_summon");
  pop.skillName = AddLabel(frame.banner, "skillName", Fill(130, 16, 60, 52), {.size = 46});
  pop.exitBtn = frame.exit;
  pop.aim = frame.aim;
}

void BuildRevivePop(Node& root) {
  auto& pop = root.Add<RevivePop>();
  const PopupFrame frame = AddPopup(pop, {620, 700}, "ui_revive_title");
  Node& panel = frame.panel;
  pop.CloseBtn = frame.close;

  // The seconds left, in a ring that empties clockwise.
  Node& clock = AddBox(panel, "clock", At(kTop, 0, -250, 220, 220));
  // Three discs stacked in order: insets of 0, 8 and 30 in a box of 220 give diameters of 220, 204
  // and 160. The face must come after the ring, as it covers the ring's middle and leaves a band
  // 22 wide.
  AddIcon(clock, "rim", Fill(), "disc").color = kInk;
  Image& ring = AddIcon(clock, "countdownImage", Fill(8), "disc");
  ring.color = kAmber;
  ring.fill = Image::Fill::Clockwise;
  pop.countdownImage = ring;
  AddIcon(clock, "face", Fill(30), "disc").color = Color::Hex(0x2c4170);
  pop.countdownText = AddLabel(clock, "countdownText", Fill(40), {.size = 96});
  // Shows the full count from the start; the cast drops any fraction.
  pop.countdownText->text = std::to_string(static_cast<int>(RevivePop::kCountdown));

  AddCaption(panel, "txtTip", At(kTop, 0, -420, 520, 90), "ui_revive_tip", {.size = 30, .wrap = true});

  // The two buttons mirror each other about the middle: centres at -138 and 138 with a width of
  // 250 leave a gap of 26 between them.
  pop.freeBtn = AddButton(panel, "freeBtn", At(kBottom, -138, 96, 250, 112), Hue::Blue, "");
  AddIcon(pop.freeBtn->GetNode(), "videoIcon", At(kLeftSide, 50, 6, 64, 64), "video");
  // The left inset of 86 clears the icon, which is centred at 50 and 64 wide and so ends at 82.
  AddCaption(pop.freeBtn->GetNode(), "txtFree", Fill(86, 10, 16, 20), "general_free", {.size = 36});

  pop.diamBtn = AddButton(panel, "diamBtn", At(kBottom, 138, 96, 250, 112), Hue::Green, "");
  AddIcon(pop.diamBtn->GetNode(), "gemIcon", At(kLeftSide, 52, 6, 64, 64), "gem");
  pop.DiamText = AddLabel(pop.diamBtn->GetNode(), "DiamText", Fill(90, 10, 20, 20), {.size = 44});
  // Taken from the pop-up's own constant, so the label follows a change of price.
  pop.DiamText->text = std::to_string(RevivePop::kPrice);
}

// Builds one offer and places it by its index: the step is the card's width of 204 plus a gap of
// 16, so indices 0, 1 and 2 land at -220, 0 and 220.
void BuildSupportCard(Node& card, int index) {
  auto& view = card.Add<SupportCard>();
  view.atlas.folder = "Atlas/Cards";
  Put(card, At(static_cast<float>(index - 1) * (kCardSize.x + 16), 0, kCardSize.x, kCardSize.y));
  AddPanel(card, "frame", Fill(), "panel").color = kCardBlue;
  // The bottom inset of 132 keeps the picture clear of the name, which reaches up to 126, and of
  // the button under it.
  Node& well = AddPanel(card, "well", Fill(12, 12, 12, 132), "well").GetNode();
  view.Icon = AddIcon(well, "Icon", Fill(8), "star");
  Node& badge = AddPanel(card, "countBadge", At(kTopRight, -44, -30, 92, 48), "badge").GetNode();
  view.countText = AddLabel(badge, "countText", Fill(4, 2, 4, 6), {.size = 30, .color = kGold});
  view.nameText = AddLabel(card, "nameText", At(kBottom, 0, 106, kCardSize.x - 20, 40), {.size = 28});

  Button& price = AddButton(card, "selfBtn", At(kBottom, 0, 40, kCardSize.x - 24, 88), Hue::Green, "");
  view.selfBtn = price;
  view.videoIcon = AddIcon(price.GetNode(), "gemIcon", At(-42, 4, 52, 52), "gem").GetNode();
  view.freeTxt = AddLabel(price.GetNode(), "freeTxt", At(SupportCard::kPricedX, 4, 150, 60), {.size = 36});
  // The same label is held twice: freeTxt is its text component, freeText the node that carries
  // it.
  view.freeText = view.freeTxt->GetNode();

  // Added after the picture, name and button so that it dims them all; the "got" pill and the
  // check come later still and stay bright above it.
  Image& mask = AddPanel(card, "mask", Fill(), "panel");
  mask.color = kBlack.WithAlpha(0.55F);
  view.mask = mask.GetNode();
  Node& got = AddPanel(card, "got", At(kBottom, 0, 40, kCardSize.x - 24, 74), "pill").GetNode();
  AddCaption(got, "txtGot", Fill(16, 4, 16, 10), "ui_support_got", {.size = 32, .color = Color::Hex(0x6fd97a)});
  view.got = got;
  view.gotImg = AddIcon(card, "gotImg", At(0, 40, 120, 120), "check").GetNode();
  // A card starts as not yet taken, with the dimming and both marks hidden.
  view.mask->SetActive(false);
  view.got->SetActive(false);
  view.gotImg->SetActive(false);
}

void BuildSupportPop(Node& root) {
  auto& pop = root.Add<SupportPop>();
  const PopupFrame frame = AddPopup(pop, {700, 760}, "ui_support_title", "closeBtn");
  pop.mask->color = kBlack.WithAlpha(UIPopAnim::kDarkMaskAlpha);
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;
  // Taking all the offers costs no gems; the button shows a video icon where a price would be.
  pop.buyAllCost = 0;

  AddCaption(panel, "txtTip", At(kTop, 0, -128, 600, 48), "ui_support_tip", {.size = 28, .color = kSky});
  Node& gems = AddPanel(panel, "diamWell", At(kTopLeft, 120, -190, 190, 64), "well").GetNode();
  AddIcon(gems, "gemIcon", At(kLeftSide, 34, 0, 54, 54), "gem");
  pop.diamText = AddLabel(gems, "diamText", Fill(66, 6, 14, 8), {.size = 34, .color = kGold});

  // Three cards of 204 and two gaps of 16 make 644, which fits the panel's 700.
  Node& cards = AddBox(panel, "cardBox", At(0, -10, 3 * kCardSize.x + 32, kCardSize.y));
  pop.cardBox = cards;
  // The card nodes are made without a place, and BuildSupportCard gives each its own.
  for (int i = 0; i < kOffers; ++i) BuildSupportCard(cards.AddChild("card" + std::to_string(i)), i);

  Button& all = AddButton(panel, "buyAllBtn", At(kBottom, 0, 92, 380, 112), Hue::Blue, "");
  AddIcon(all.GetNode(), "videoIcon", At(kLeftSide, 56, 6, 68, 68), "video");
  AddCaption(all.GetNode(), "txtAll", Fill(100, 10, 20, 20), "ui_support_all", {.size = 36});
  pop.buyAllBtn = all;
}

}  // namespace

// Has to run before any of these names is asked for; the nuke's template name differs in style
// from the other three and must be matched exactly.
void RegisterBattlePops() {
  Template::Register("UI/nuclearPop", BuildNukePop);
  Template::Register("UI/SkillPop", BuildSkillPop);
  Template::Register("UI/RevivePop", BuildRevivePop);
  Template::Register("UI/SupportPop", BuildSupportPop);
}

}  // namespace ink::content

/*
 * Builds the battle screen's controls under a canvas, and the template of the arrow marker.
 * AddFightHud makes the FightUI component first, then lets a helper for each group add nodes and
 * store them in its fields. The deck row goes to MainCanvas as well, and the ink gauge to
 * MainCanvas alone. A helper that reaches through a field, as AddSpecials does with the nuke's
 * button, must fill that field first. The tips, the card glows and the shield start hidden.
 */
#include "content/ui/fight_hud.h"

#include <array>

#include "battle_ui/enemy_pos_tip.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "battle_ui/upgrade_btn.h"
#include "content/ui/kit/kit.h"
#include "platform/render/model_view.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kCardSize{156, 196};
constexpr float kCardSpacing = 172;
constexpr Color kShade = Color::Hex(0x0b1222, 0.62F);

/// A dark cover that a fill amount shrinks, over a cooling control.
Image& AddCoolDownMask(Node& parent, const char* name, Image::Fill fill) {
  Image& mask = AddPanel(parent, name, Fill(6), "knob");
  mask.color = kShade;
  mask.fill = fill;
  // An amount of 0 leaves the control uncovered until a cool-down raises it.
  mask.fillAmount = 0;
  return mask;
}

UpgradeBtn& AddDeckCard(Node& row, int slot) {
  // Centres four slots on the row: slots 0 to 3 land at -258, -86, 86 and 258. Another number of
  // cards needs a new middle in place of 1.5, and a new width and loop in AddDeck.
  const float x = (static_cast<float>(slot) - 1.5F) * kCardSpacing;
  Button& face = AddIconButton(row, "card" + std::to_string(slot), At(x, 0, kCardSize.x, kCardSize.y), "CardBG_0");
  face.GetNode().Get<Image>()->fit = Image::Fit::Stretch;
  Node& card = face.GetNode();
  auto& button = card.Add<UpgradeBtn>();
  button.index = slot;
  // The negative inset lets the glow reach 10 past each edge of the card.
  button.lightObj = AddPanel(card, "lightObj", Fill(-10), "CardBG_3").GetNode();
  button.lightObj->Get<Image>()->additive = true;
  button.lightObj->SetActive(false);
  // As the first child, the glow lies under the icon, the name and the cost.
  button.lightObj->MoveFirst();
  button.Icon = AddIcon(card, "Icon", Fill(16, 16, 16, 30), "goldcoin");
  button.nameText = AddLabel(card, "nameText", Fill(8, 144, 8, 8), {.size = 24});
  Node& cost = AddIcon(card, "cost", At(kTopLeft, 14, -14, 58, 70), "ink").GetNode();
  button.costText = AddLabel(cost, "costText", At(0, -6, 70, 44), {.size = 30});
  return button;
}

void AddDeck(FightUI& hud, MainCanvas& root) {
  Node& row = AddBox(hud.GetNode(), "box", At(kBottom, 0, 125, 4 * kCardSpacing, kCardSize.y));
  hud.box = row;
  // Both components point at the same row, so a change made through one shows in the other.
  root.btnBox = row;
  for (int slot = 0; slot < 4; ++slot) AddDeckCard(row, slot);
}

/// High enough to clear a raised card on the tallest layout of the deck.
void AddInkGauge(FightUI& hud, MainCanvas& root) {
  Node& gauge = AddBox(hud.GetNode(), "ink", At(kBottom, 20, 306, 560, 64));
  // The bar starts at 36, under the drop, which spans -2 to 62 and is added later so that it
  // covers the bar's left end.
  root.inkImg = AddBar(gauge, "inkImg", Fill(36, 10, 0, 10), Color::Hex(0x38a1f0));
  AddIcon(gauge, "drop", At(kLeftSide, 30, 4, 64, 76), "ink");
  root.inkText = AddLabel(gauge, "inkText", Fill(60, 0, 20, 2), {.size = 34});
}

void AddTopBar(FightUI& hud) {
  Node& node = hud.GetNode();
  hud.backBtn = AddIconButton(node, "backBtn", At(kTopLeft, 70, -70, 96, 96), "back");

  Node& wave = AddPanel(node, "wave", At(kTop, 0, -70, 230, 80), "pill").GetNode();
  hud.waveIcon = AddIcon(wave, "waveIcon", At(kLeftSide, 40, 2, 56, 56), "Texture/gangkui");
  hud.levelText = AddLabel(wave, "levelText", Fill(72, 4, 22, 8), {.size = 40});

  hud.CoinBox = AddPanel(node, "CoinBox", At(kTopRight, -130, -70, 200, 72), "pill").GetNode();
  AddIcon(*hud.CoinBox, "coin", At(kLeftSide, 34, 0, 60, 60), "goldcoin");
  hud.CoinText = AddLabel(*hud.CoinBox, "CoinText", Fill(66, 4, 18, 6), {.size = 34});
}

/// The round buttons of the right edge, the nuke over the shield. Each wears its video badge across its foot, a
/// little below it, so they stand far enough apart that the nuke's badge keeps a clear gap above the shield.
constexpr Vec2 kRoundButton{124, 124};
constexpr Vec2 kVideoBadge{64, 52};
constexpr float kShieldY = 446;
constexpr float kBadgeDrop = kVideoBadge.y / 2 - 4;  ///< how far a badge reaches below its button
constexpr float kBadgeGap = 20;
// With these numbers the nuke's centre is at 446 + 124 + 22 + 20 = 612: its foot is at 550, its
// badge ends at 528, and the shield's top is at 508, 20 lower.
constexpr float kNukeY = kShieldY + kRoundButton.y + kBadgeDrop + kBadgeGap;

Button& AddRoundButton(Node& parent, const char* name, float y, const char* sprite) {
  return AddIconButton(parent, name, At(kBottomRight, -82, y, kRoundButton.x, kRoundButton.y), sprite);
}

Node& AddVideoBadge(Button& button, const char* name) {
  return AddIcon(button.GetNode(), name, At(kBottom, 0, 4, kVideoBadge.x, kVideoBadge.y), "video").GetNode();
}

void AddSpecials(FightUI& hud) {
  Node& node = hud.GetNode();
  hud.nuclearBtn = AddRoundButton(node, "nuclearBtn", kNukeY, "nuke");
  hud.nuclearVideoIcon = AddVideoBadge(*hud.nuclearBtn, "nuclearVideoIcon");
  hud.nuclearCountBox =
      AddPanel(hud.nuclearBtn->GetNode(), "count", At(kTopRight, -12, -12, 52, 52), "badge").GetNode();
  hud.nuclearCountText = AddLabel(*hud.nuclearCountBox, "nuclearCountText", Fill(0, 0, 0, 4), {.size = 28});

  hud.IronCurtainBtn = AddRoundButton(node, "IronCurtainBtn", kShieldY, "dome");
  AddVideoBadge(*hud.IronCurtainBtn, "video");

  // Shares kNukeY with the button, so the tip stays level with it; the tip's right edge, at -140,
  // meets the button's left edge at -144.
  Node& tip = AddPanel(node, "nukeTips", At(kBottomRight, -330, kNukeY, 380, 96), "toast").GetNode();
  AddCaption(tip, "text", Fill(24, 8, 24, 12), "ui_fight_nuketips", {.size = 28, .wrap = true});
  tip.SetActive(false);
  hud.nukeTips = tip;
}

void AddHeroBox(FightUI& hud) {
  Node& box = AddBox(hud.GetNode(), "heroBox", At(kBottom, -140, 345, 400, 120));
  // The pivot on the bottom edge makes 345 the foot of the box, just above the ink gauge, which
  // ends at 306 + 32 = 338.
  box.GetRect().SetPivot({0.5F, 0});
  hud.heroBox = box;
  Node& portrait = AddIcon(box, "portrait", At(kLeftSide, 60, 0, 116, 116), "slot").GetNode();
  hud.heroIcon = AddIcon(portrait, "heroIcon", Fill(10), "knob");
  hud.commanderCDMask = AddCoolDownMask(portrait, "commanderCDMask", Image::Fill::FromBottom);
  // Entry i of all three arrays belongs to skill i + 1, so that one loop can fill both skills'
  // fields; keep their order alike.
  const std::array<Ref<Button>*, 2> buttons{&hud.skill1Btn, &hud.skill2Btn};
  const std::array<Ref<Image>*, 2> icons{&hud.skill1Icon, &hud.skill2Icon};
  const std::array<Ref<Image>*, 2> masks{&hud.skill1CDMask, &hud.skill2CDMask};
  for (int i = 0; i < 2; ++i) {
    const std::string name = "skill" + std::to_string(i + 1);
    Button& button =
        AddIconButton(box, name + "Btn", At(kLeftSide, 180 + 110 * static_cast<float>(i), 0, 100, 100), "slot");
    *buttons[i] = button;
    *icons[i] = AddIcon(button.GetNode(), name + "Icon", Fill(12), "knob");
    *masks[i] = AddCoolDownMask(button.GetNode(), (name + "CDMask").c_str(), Image::Fill::Clockwise);
  }
  Node& tip = AddPanel(box, "skillTips", At(kTop, 60, 60, 420, 88), "toast").GetNode();
  AddCaption(tip, "text", Fill(24, 8, 24, 12), "ui_fight_skilltips", {.size = 28, .wrap = true});
  tip.SetActive(false);
  hud.skillTips = tip;
}

// Both banners get this same place, so the one made later covers the other if both show.
Image& AddBanner(Node& hud, const char* name, const char* key, const char* icon) {
  Image& banner = AddPanel(hud, name, At(kTop, 0, -250, 600, 120), "ribbon");
  AddCaption(banner.GetNode(), "text", Fill(110, 12, 110, 34), key, {.size = 44});
  AddIcon(banner.GetNode(), "left", At(kLeftSide, 92, 12, 80, 80), icon);
  AddIcon(banner.GetNode(), "right", At(kRightSide, -92, 12, 80, 80), icon);
  return banner;
}

/// The shield stands over the headquarters in the world, not on the screen.
void AddDome(FightUI& hud) {
  // Created apart from the canvas's nodes, so moving or hiding the screen's controls leaves it
  // alone.
  Node& dome = Node::Create("IronCurtainVfx");
  dome.Add<ModelView>("Model/Effect/dome").showsShadow = false;
  dome.SetActive(false);
  hud.IronCurtainVfx = dome;
}

void BuildLeaderArrow(Node& root) {
  Put(root, At(0, 0, 96, 96));
  root.Add<EnemyPosTip>();
  // The marker turns about its middle, which the arrow's tip touches, so that the arrow stays on the screen.
  Node& arrow = AddIcon(root, "arrow", At(-34, 0, 96, 96), "leader_arrow").GetNode();
  // Hidden until the marker has found its edge.
  arrow.SetActive(false);
  // The arrow swings 12 towards the middle and back; equal end keys keep the repeat smooth.
  root.Add<UiClip>().Animate(arrow, UiClip::Property::X, {{0, -34}, {0.35F, -22}, {0.7F, -34}});
}

}  // namespace

void AddFightHud(Node& canvas, MainCanvas& root) {
  Node& node = AddBox(canvas, "FightUI", Fill());
  auto& hud = node.Add<FightUI>();
  root.fightUI = hud;
  AddDome(hud);
  // Added before the controls, so that arrows put in it are drawn beneath them.
  hud.arrowBox = AddBox(node, "arrowBox", Fill());
  AddTopBar(hud);
  AddHeroBox(hud);
  AddInkGauge(hud, root);
  AddSpecials(hud);
  AddDeck(hud, root);
  hud.bossImage = AddBanner(node, "bossImage", "ui_fight_boss", "skull");
  hud.eventImage = AddBanner(node, "eventImage", "ui_fight_nextwave", "Texture/bugsicon");
}

void RegisterFightHud() { Template::Register("UI/LeaderArrow", BuildLeaderArrow); }

}  // namespace ink::content

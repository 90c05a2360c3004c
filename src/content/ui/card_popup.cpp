#include "content/ui/card_popup.h"

#include "content/ui/centred_grid.h"
#include "content/ui/kit/kit.h"
#include "home/cards/card_popup.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_particles.h"

namespace ink::content {
namespace {

constexpr Vec2 kPanel{680, Popup::kTallest};
constexpr Vec2 kPicture{250, 312};
constexpr Vec2 kStatRow{296, 84};
constexpr float kStatGap = 14;
/// The description's well and the stats below it share the height between the card and the buttons: three lines of
/// words, then at most two rows of stats.
constexpr float kAboutTop = 440;
constexpr float kAboutHeight = 160;
constexpr float kStatsTop = kAboutTop + kAboutHeight + 26;
/// Units between a stat's value and the right edge of its well.
constexpr float kStatInset = 14;
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kMuted = Color::Hex(0xb9c6e4);
constexpr Color kSpark = Color::Hex(0xfff1a8);
constexpr Color kGlow = Color::Hex(0xffc23f, 0.45F);

/// One stat in its well: an icon, a caption and the value, in a row of the stat grid.
Text& AddStat(Node& grid, const char* row, const char* value, const char* icon, const char* key, Ref<Node>& panel) {
  Node& node = AddPanel(grid, row, At(0, 0, kStatRow.x, kStatRow.y), "well").GetNode();
  panel = node;
  AddIcon(node, std::string(row) + "Icon", At(kLeftSide, 40, 0, 52, 52), icon);
  AddCaption(node, std::string(row) + "Caption", At(kLeftSide, 138, 0, 136, 50), key,
             {.size = 24, .color = kMuted, .alignment = Text::kLeft});
  Text& label = AddLabel(node, value, At(kRightSide, -58, 0, 100, 50), {.size = 32, .alignment = Text::kRight});
  // Pinned at its right edge, an upgrade's pulse grows into the row rather than past the well.
  Rect& rect = label.GetRect();
  rect.SetPivot(kRightSide);
  rect.SetAnchoredPosition({-kStatInset, 0});
  return label;
}

GridLayout& AddStatGrid(Node& parent, const char* name) {
  // A defence's third stat stands in the middle of its row.
  auto& grid = AddBox(parent, name, Fill()).Add<CentredGrid>();
  grid.columns = 2;
  grid.cellSize = kStatRow;
  grid.spacing = {16, kStatGap};
  grid.alignment = {0.5F, 1};
  return grid;
}

/// Sparks and stars that burst from the card when it goes up a level.
void AddUpgradeBursts(Node& parent, Popup& pop) {
  Node& bursts = AddBox(parent, "levelUpParticle", At(0, 0, 10, 10));
  pop.levelUpParticle = bursts;
  // A warm flash that spills past the card's edges and shrinks back into it.
  auto& glow = AddBox(bursts, "glow", At(0, 0, 10, 10)).Add<UiParticles>();
  glow.sprite = Sprite::Load("Atlas/Common/soft_glow");
  glow.count = 6;
  glow.seconds = 0.5F;
  glow.speed = {10, 60};
  glow.size = {420, 520};
  glow.gravity = 0;
  glow.color = kGlow;
  glow.additive = true;
  auto& stars = AddBox(bursts, "stars", At(0, 0, 10, 10)).Add<UiParticles>();
  stars.sprite = Sprite::Load("Atlas/Common/star");
  stars.count = 30;
  stars.seconds = 1;
  stars.size = {30, 62};
  // Fast enough to clear the card, which they start behind.
  stars.speed = {300, 560};
  auto& sparks = AddBox(bursts, "sparks", At(0, 0, 10, 10)).Add<UiParticles>();
  sparks.sprite = Sprite::Load("Atlas/Common/disc");
  sparks.count = 60;
  sparks.seconds = 0.7F;
  sparks.speed = {340, 720};
  sparks.size = {12, 28};
  sparks.color = kSpark;
  sparks.additive = true;
}

void BuildPopup(Node& root) {
  auto& pop = root.Add<Popup>();
  pop.atlas.folder = "Atlas/Cards";
  const PopupFrame frame = AddPopup(pop, kPanel, "");
  pop.CloseBtn = frame.close;
  pop.nameText = frame.title;
  Node& panel = frame.panel;

  // The card as the collection shows it, larger, with its level on its frame.
  Node& card = AddBox(panel, "card", At(kTopLeft, 38 + kPicture.x / 2, -112 - kPicture.y / 2, kPicture.x, kPicture.y));
  // The burst of a level gained comes from behind the card, and from under the progress beside it, so that it rings
  // the card without hiding its picture, its new level or the bar.
  AddUpgradeBursts(card, pop);
  pop.ColorIcon = AddPanel(card, "ColorIcon", Fill(), "Atlas/Cards/ColorBG_0");
  pop.CardIcon = AddIcon(card, "CardIcon", Fill(16, 30, 16, 40), "Texture/NullIcon");
  pop.LevelColor = AddPanel(card, "LevelColor", At(kBottom, 0, 6, 150, 56), "Atlas/Cards/Color_0");
  pop.LVText = AddLabel(pop.LevelColor->GetNode(), "LVText", Fill(8, 3, 8, 8), {.size = 34});

  // Beside it: the power and the progress toward the next level.
  Node& side = AddBox(panel, "side", At(kTopRight, -186, -112 - kPicture.y / 2, 330, kPicture.y));
  Node& power = AddPanel(side, "power", At(kTop, 0, -56, 330, 100), "well").GetNode();
  AddIcon(power, "powerIcon", At(kLeftSide, 48, 0, 64, 64), "Texture/hero_power");
  AddCaption(power, "powerCaption", At(kLeftSide, 150, 16, 140, 36), "ui_cardinfo_power",
             {.size = 24, .color = kMuted, .alignment = Text::kLeft});
  pop.powerText = AddLabel(power, "powerText", At(kLeftSide, 190, -16, 220, 46),
                           {.size = 40, .color = kGold, .alignment = Text::kLeft});
  Node& progress = AddBox(side, "progress", Fill());
  pop.progress = progress;
  AddCaption(progress, "progressCaption", At(kBottom, 0, 118, 330, 36), "ui_cardinfo_copies",
             {.size = 24, .color = kMuted});
  Node& trough = AddPanel(progress, "FrameBack", At(kBottom, 10, 62, 310, 56), "pill").GetNode();
  pop.FrameValue = AddPanel(trough, "FrameValue", Fill(5), "Texture/frameM");
  pop.FrameValue->fill = Image::Fill::FromLeft;
  pop.FrameText = AddLabel(trough, "FrameText", Fill(40, 2, 12, 6), {.size = 30});
  pop.FrameArrow = AddIcon(trough, "FrameArrow", At(kLeftSide, 4, 0, 48, 56), "Texture/unlevelup");
  // In the progress's place for a card not owned: how to come by it.
  Node& note = AddPanel(side, "lockNote", At(kBottom, 0, 92, 330, 132), "well").GetNode();
  pop.lockNote = note;
  AddIcon(note, "lockIcon", At(kLeftSide, 44, 0, 52, 62), "lock");
  AddCaption(note, "lockNoteText", Fill(84, 10, 14, 14), "ui_cardinfo_howtoget",
             {.size = 26, .color = kCream, .alignment = Text::kLeft, .wrap = true});
  note.SetActive(false);

  Node& about =
      AddPanel(panel, "about", At(kTop, 0, -kAboutTop - kAboutHeight / 2, 604, kAboutHeight), "well").GetNode();
  pop.desText = AddLabel(about, "desText", Fill(22, 12, 22, 16), {.size = 28, .wrap = true});

  // The stats: a troop's or a defence's, or the ink's.
  // Two rows at most: a troop's four stats, or a defence's three.
  constexpr Vec2 kStats{2 * kStatRow.x + 16, 2 * kStatRow.y + kStatGap};
  Node& stats = AddBox(panel, "stats", At(kTop, 0, -kStatsTop - kStats.y / 2, kStats.x, kStats.y));
  GridLayout& normal = AddStatGrid(stats, "normalPanel");
  pop.normalPanel = normal.GetNode();
  pop.hpText = AddStat(normal.GetNode(), "hpPanel", "hpText", "Texture/hero_hp", "ui_cardinfo_hp", pop.hpPanel);
  pop.atkText =
      AddStat(normal.GetNode(), "atkPanel", "atkText", "Atlas/Cards/param_attack", "ui_cardinfo_atk", pop.atkPanel);
  pop.rangeText =
      AddStat(normal.GetNode(), "rangePanel", "rangeText", "Texture/param_range", "ui_cardinfo_range", pop.rangePanel);
  pop.inkCostText = AddStat(normal.GetNode(), "inkCostPanel", "inkCostText", "Atlas/Cards/param_ink",
                            "ui_cardinfo_inkcost", pop.inkCostPanel);
  pop.speedText = AddStat(normal.GetNode(), "speedPanel", "speedText", "Atlas/Cards/param_speed", "ui_cardinfo_speed",
                          pop.speedPanel);
  GridLayout& ink = AddStatGrid(stats, "inkPanel");
  pop.inkPanel = ink.GetNode();
  Ref<Node> volume;
  Ref<Node> regeneration;
  pop.volText = AddStat(ink.GetNode(), "volPanel", "volText", "Atlas/Cards/param_ink", "ui_cardinfo_inkvolume", volume);
  pop.regeText =
      AddStat(ink.GetNode(), "regePanel", "regeText", "Atlas/Cards/param_time", "ui_cardinfo_inkregen", regeneration);
  ink.GetNode().SetActive(false);

  // The actions; the store's takes their place for a card not owned.
  Button& equip = AddIconButton(panel, "equipBtn", At(kBottom, -156, 92, 290, 122), "Texture/FightBtn");
  pop.stateText = AddLabel(equip.GetNode(), "stateText", Fill(18, 6, 18, 18), {.size = 38});
  pop.equipBtn = equip;
  Button& upgrade = AddIconButton(panel, "upGradeBtn", At(kBottom, 156, 92, 290, 122), "Texture/unupgradebutton");
  AddCaption(upgrade.GetNode(), "Text", Fill(18, 6, 18, 18), "ui_cardinfo_upgrade", {.size = 38});
  pop.upGradeBtn = upgrade;
  Button& mall = AddButton(panel, "mallBtn", At(kBottom, 0, 92, 460, 122), Hue::Amber, "ui_cardinfo_gotostore");
  pop.mallBtn = mall;
  mall.SetActive(false);
}

}  // namespace

void RegisterCardPopup() { Template::Register("UI/Popup", BuildPopup); }

}  // namespace ink::content

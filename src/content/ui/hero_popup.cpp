#include "content/ui/hero_popup.h"

#include "content/ui/kit/kit.h"
#include "home/hero_popup.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr float kActionsRise = 96;  ///< the bottom buttons' middle above the screen's foot

/// The night behind the preview, a shade lighter toward the stage.
constexpr Color kBackdrop = Color::Hex(0x0e1528);
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kGain = Color::Hex(0x7ee07f);
constexpr Color kMuted = Color::Hex(0xb9c6e4);
constexpr float kRaysTurn = 30;  ///< seconds for the rays behind the commander to turn once
/// The skills' rows, from the middle of their column; the tip stands level with the one tapped.
constexpr float kSkillRow = HeroPopup::kSkill1TipY;

/// A balance in the top bar.
Text& AddBalance(Node& parent, const char* name, const Place& place, const char* icon) {
  Node& pill = AddPanel(parent, name, place, "pill").GetNode();
  AddIcon(pill, std::string(name) + "Icon", At(kLeftSide, 30, 2, 66, 66), icon);
  return AddLabel(pill, std::string(name) + "Text", Fill(66, 4, 20, 8), {.size = 34});
}

/// A label whose rectangle starts at its left edge, so that code can size it to its text.
Text& AddLeftLabel(Node& parent, const char* name, float x, float y, float width, float size, Color color) {
  Text& label = AddLabel(parent, name, At(kLeftSide, x + width / 2, y, width, size * 1.4F),
                         {.size = size, .color = color, .alignment = Text::kLeft});
  Rect& rect = label.GetRect();
  rect.SetPivot(kLeftSide);
  rect.SetAnchoredPosition({x, y});
  return label;
}

/// One stat: its icon, its caption, its value and, for some, the gain of the next level beside it.
Text& AddStat(Node& parent, const char* name, float y, const char* icon, const char* key) {
  Node& row = AddBox(parent, name, At(kTop, 0, y, 330, 64));
  AddIcon(row, std::string(name) + "Icon", At(kLeftSide, 30, 0, 52, 52), icon);
  AddCaption(row, std::string(name) + "Caption", At(kLeftSide, 118, 0, 120, 52), key,
             {.size = 26, .color = kMuted, .alignment = Text::kLeft});
  return AddLeftLabel(row, (std::string(name) + "Text").c_str(), 178, 0, 100, 34, kCream);
}

/// A skill's button: its icon in a round slot and its level below it.
Button& AddSkill(Node& parent, const char* name, float y, Ref<Image>& icon, Ref<Text>& level) {
  Button& button = AddIconButton(parent, name, At(-80, y, 124, 124), "slot");
  icon = AddIcon(button.GetNode(), "icon", At(0, 4, 84, 84), "Atlas/Cards/skill_rally");
  Node& badge = AddPanel(button.GetNode(), "level", At(kBottom, 96, 30, 120, 48), "pill").GetNode();
  level = AddLabel(badge, "Text", Fill(8, 3, 8, 6), {.size = 26, .color = kGold});
  return button;
}

void BuildSkillTips(Node& column, HeroPopup& pop) {
  Node& tips = AddPanel(column, "skillTips", At(kRightSide, 160, kSkillRow, 400, 236), "panel").GetNode();
  pop.skillTips = tips;
  pop.skillNameText = AddLabel(tips, "skillNameText", At(kTop, 0, -36, 360, 46), {.size = 34, .color = kGold});
  pop.desNameText = AddLabel(tips, "desNameText", Fill(22, 62, 22, 82), {.size = 26, .wrap = true});
  Node& values = AddPanel(tips, "values", At(kBottom, 0, 44, 364, 60), "well").GetNode();
  pop.value1Icon = AddIcon(values, "value1Icon", At(kLeftSide, 30, 0, 44, 44), "Atlas/Cards/param_attack");
  pop.value1Text = AddLeftLabel(values, "value1Text", 56, 0, 64, 28, kCream);
  pop.value2Icon = AddIcon(values, "value2Icon", At(kLeftSide, 148, 0, 44, 44), "Atlas/Cards/param_count");
  pop.value2Text = AddLeftLabel(values, "value2Text", 174, 0, 56, 28, kCream);
  AddIcon(values, "value3Icon", At(kLeftSide, 262, 0, 44, 44), "Texture/hero_cooldown");
  pop.value3Text = AddLeftLabel(values, "value3Text", 288, 0, 64, 28, kCream);
  tips.SetActive(false);
}

void BuildHeroPopup(Node& root) {
  Put(root, Fill());
  auto& pop = root.Add<HeroPopup>();
  pop.atlas.folder = "Atlas/Cards";
  Node& page = AddPopupPage(root, pop, 0);

  // The header: balances, the close button, the rarity, the name and the way to the description.
  Node& top = AddBox(page, "topBox", At(kTop, 0, -180, 750, 360));
  pop.topBox = top;
  pop.coinCountText = AddBalance(top, "coin", At(kTopLeft, 150, -84, 240, 72), "goldcoin");
  pop.diamCountText = AddBalance(top, "diam", At(kTopLeft, 398, -84, 210, 72), "gem");
  pop.CloseBtn = AddIconButton(top, "CloseBtn", At(kTopRight, -66, -84, 96, 96), "close");
  pop.titleImage = AddPanel(top, "titleImage", At(kTop, 0, -196, 300, 56), "bar");
  pop.titleText = AddLabel(pop.titleImage->GetNode(), "titleText", Fill(16, 4, 16, 10), {.size = 30});
  pop.nameText = AddLabel(top, "nameText", At(kTop, 0, -268, 520, 76), {.size = 54});
  pop.desBtn = AddIconButton(top, "desBtn", At(kTop, 300, -268, 88, 88), "Texture/hero_info");

  // What the commander is: its level toward the next, its stats and its skills, below the stage.
  // Measured from the middle, as the stage is, so that the model stands on it on any screen.
  Node& info = AddPanel(page, "info", At(0, -257, 710, 430), "panel").GetNode();
  Node& level = AddPanel(info, "LV", At(kTopLeft, 92, -52, 150, 60), "pill").GetNode();
  pop.LVText = AddLabel(level, "LVText", Fill(10, 4, 10, 8), {.size = 30, .color = kGold});
  Node& trough = AddPanel(info, "FrameBack", At(kTopRight, -232, -52, 420, 52), "pill").GetNode();
  pop.FrameValue = AddPanel(trough, "FrameValue", Fill(5), "Texture/jindutiaoneibuman");
  pop.FrameValue->fill = Image::Fill::FromLeft;
  AddIcon(trough, "card", At(kLeftSide, 4, 2, 58, 66), "commander_card");
  pop.FrameText = AddLabel(trough, "FrameText", Fill(40, 2, 20, 6), {.size = 30});
  // In the place of the level and the bar while the commander is not owned: how to come by it.
  Node& note = AddPanel(info, "lockNote", At(kTop, 0, -46, 650, 70), "pill").GetNode();
  pop.lockNote = note;
  AddIcon(note, "lockIcon", At(kLeftSide, 40, 2, 44, 52), "lock");
  AddCaption(note, "lockNoteText", Fill(74, 4, 28, 6), "ui_hero_howtoget",
             {.size = 25, .alignment = Text::kLeft, .wrap = true});
  note.SetActive(false);

  // The skills come after the stats, so that a skill's tip lies over them.
  Node& stats = AddPanel(info, "stats", At(kRightSide, -196, -40, 356, 300), "well").GetNode();
  pop.hpText = AddStat(stats, "hp", -54, "Texture/hero_hp", "ui_cardinfo_hp");
  pop.atkText = AddStat(stats, "atk", -148, "Atlas/Cards/param_attack", "ui_cardinfo_atk");
  pop.powerText = AddStat(stats, "power", -242, "Texture/hero_power", "ui_cardinfo_power");
  pop.hpAddText = AddLeftLabel(*pop.hpText->GetNode().Parent(), "hpAddText", 270, 0, 70, 30, kGain);
  pop.atkAddText = AddLeftLabel(*pop.atkText->GetNode().Parent(), "atkAddText", 270, 0, 70, 30, kGain);

  Node& skills = AddBox(info, "skills", At(kLeftSide, 180, -10, 300, 320));
  pop.skill1Btn = AddSkill(skills, "skill1Btn", kSkillRow, pop.skill1Icon, pop.skill1LVText);
  pop.skill2Btn = AddSkill(skills, "skill2Btn", -kSkillRow, pop.skill2Icon, pop.skill2LVText);
  BuildSkillTips(skills, pop);

  // The description lies over the panel, clear of the model, which the stage draws over everything.
  Node& des = AddPanel(info, "desTips", Fill(), "panel").GetNode();
  pop.desTips = des;
  AddCaption(des, "about", At(kTop, 0, -50, 400, 52), "ui_cardinfo_about", {.size = 36, .color = kGold});
  pop.desText = AddLabel(des, "desText", Fill(40, 90, 40, 130), {.size = 34, .wrap = true});
  Node& source = AddPanel(des, "source", At(kBottom, 0, 76, 620, 80), "well").GetNode();
  pop.sourceDesText = AddLabel(source, "sourceDesText", Fill(20, 6, 20, 10), {.size = 28, .color = kGold});
  des.SetActive(false);

  // The actions along the bottom, low enough that the price badge on the upgrade button clears the info panel; the
  // store's takes their place for a commander not yet owned.
  Button& equip = AddIconButton(page, "equipBtn", At(kBottom, -176, kActionsRise, 320, 128), "Texture/equipbutton");
  pop.stateText = AddLabel(equip.GetNode(), "stateText", Fill(18, 6, 18, 18), {.size = 38});
  pop.equipBtn = equip;

  Button& upgrade =
      AddIconButton(page, "upGradeBtn", At(kBottom, 176, kActionsRise, 320, 128), "Texture/unupgradebutton");
  AddCaption(upgrade.GetNode(), "Text", Fill(18, 6, 18, 18), "ui_cardinfo_upgrade", {.size = 38, .wrap = true});
  // The price sits on the button's top edge, in a badge that goes with it at the last level.
  Node& price = AddPanel(upgrade.GetNode(), "price", At(kTop, 0, 4, 180, 54), "pill").GetNode();
  AddIcon(price, "coin", At(kLeftSide, 28, 2, 46, 46), "goldcoin");
  pop.coinCostText = AddLabel(price, "coinCostText", Fill(52, 4, 14, 8), {.size = 30});
  pop.upGradeBtn = upgrade;

  Button& mall =
      AddButton(page, "mallBtn", At(kBottom, 0, kActionsRise, 460, 128), Hue::Amber, "ui_cardinfo_gotostore");
  pop.mallBtn = mall;
  mall.SetActive(false);
}

/// The night behind the preview and the lit floor that the commander stands on.
void BuildHeroPopupBG(Node& root) {
  Put(root, Fill());
  AddCover(root, "mask", kBackdrop);
  Node& rays = AddIcon(root, "rays", At(0, 250, 820, 820), "victory_rays").GetNode();
  rays.Add<UiClip>().Animate(rays, UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
  auto& floor = AddIcon(root, "floor", At(0, -20, 560, 160), "stage_floor");
  floor.GetNode().Add<UiClip>().Animate(floor.GetNode(), UiClip::Property::Alpha, {{0, 0.8F}, {1.2F, 1}, {2.4F, 0.8F}});
}

}  // namespace

void RegisterHeroPopup() {
  Template::Register("UI/HeroPopup", BuildHeroPopup);
  Template::Register("UI/HeroPopupBG", BuildHeroPopupBG);
}

}  // namespace ink::content

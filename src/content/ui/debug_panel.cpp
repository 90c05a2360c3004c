#include "content/ui/debug_panel.h"

#include <string>

#include "battle_ui/main_canvas.h"
#include "content/ui/kit/kit.h"
#include "core/widgets/button_effect.h"
#include "home/custom_cursor.h"
#include "home/debug_pop.h"
#include "home/qhp_shot_screen.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"

namespace ink::content {
namespace {

constexpr Vec2 kPanelSize{690, 1176};
constexpr float kRowWidth = 630;
constexpr float kRowHeight = 96;
constexpr float kRowStep = 104;
constexpr float kFirstRow = -246;
/// Above the toasts, so that a recording shows every touch.
constexpr int kMarkerOrder = 200;
/// Room that a row's controls leave for its caption: a field and a button, or a switch.
constexpr float kBesideField = 356;
constexpr float kBesideSwitch = 220;
constexpr Color kSky = Color::Hex(0x7cc8ff);
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kHint = Color::Hex(0x8d9bbd);

/// A well across the panel with its caption on the left, and room for controls on the right.
Node& AddRow(Node& panel, const char* name, const char* key, float y, float beside) {
  Node& row = AddPanel(panel, name, At(kTop, 0, y, kRowWidth, kRowHeight), "well").GetNode();
  AddCaption(row, "caption", Fill(26, 8, beside, 12), key, {.size = 32, .alignment = Text::kLeft, .wrap = true});
  return row;
}

/// A box to type a number into, with a grey hint while it is empty.
InputField& AddNumberField(Node& row, const char* name, const char* hintKey) {
  Image& face = AddPanel(row, name, At(kRightSide, -276, 0, 148, 88), "pill");
  face.raycastTarget = true;
  auto& field = face.GetNode().Add<InputField>();
  field.showsState = false;
  field.label = AddLabel(face.GetNode(), "Text", Fill(14, 6, 14, 12), {.size = 36, .color = kGold});
  if (hintKey != nullptr) {
    field.placeholder =
        AddCaption(face.GetNode(), "placeholder", Fill(14, 6, 14, 12), hintKey, {.size = 28, .color = kHint}).GetNode();
  }
  return field;
}

Button& AddRowButton(Node& row, const char* name, const char* key) {
  return AddButton(row, name, At(kRightSide, -104, 0, 184, 88), Hue::Green, key);
}

/// The panel's switches stand this far in from their rows' right edges, and their knobs so far off the middle.
constexpr float kSwitchInset = 110;
constexpr float kKnobShift = 40;

Toggle& AddSwitch(Node& row, const char* name) {
  Toggle& toggle = content::AddSwitch(row, name, kSwitchInset);
  Node& node = toggle.GetNode();
  Node& knob = *Ref(node.Find("Image"));
  knob.GetRect().SetAnchoredPosition({-kKnobShift, 2});
  // The knob sits on the side of the state: left when off, right when on.
  toggle.onValueChanged.Connect(&node, [&knob](bool on) {
    knob.GetRect().SetAnchoredPosition({on ? kKnobShift : -kKnobShift, 2});
  });
  return toggle;
}

/// A gift button: its icon, and what it gives.
Button& AddGift(Node& panel, const char* name, const Place& place, const char* icon, const char* amount) {
  Button& button = AddButton(panel, name, place, Hue::Amber, "");
  AddIcon(button.GetNode(), "icon", At(kLeftSide, 58, 6, 68, 68), icon);
  AddLabel(button.GetNode(), "amount", Fill(96, 8, 18, 20), {.size = 40}).text = amount;
  return button;
}

void BuildDebugPop(Node& root) {
  auto& pop = root.Add<DebugPop>();
  const PopupFrame frame = AddPopup(pop, kPanelSize, "dev_title");
  Node& panel = frame.panel;
  frame.close.onClick.Connect(&pop, &DebugPop::CloseBtn);

  Node& who = AddPanel(panel, "who", At(kTop, 0, -146, kRowWidth, 60), "pill").GetNode();
  AddCaption(who, "caption", Fill(26, 6, 330, 10), "dev_player_id",
             {.size = 28, .color = kSky, .alignment = Text::kLeft});
  pop.userId = AddLabel(who, "userId", Fill(300, 6, 26, 10), {.size = 28, .alignment = Text::kRight});

  float y = kFirstRow;
  Node& level = AddRow(panel, "levelRow", "dev_level", y, kBesideField);
  pop.LevelInput = AddNumberField(level, "LevelInput", nullptr);
  pop.LevelBtn = AddRowButton(level, "LevelBtn", "dev_jump");
  y -= kRowStep;
  Node& cards = AddRow(panel, "cardRow", "dev_cards", y, kBesideField);
  pop.CardInput = AddNumberField(cards, "CardInput", "dev_copies");
  pop.CardBtn = AddRowButton(cards, "CardBtn", "dev_give");
  y -= kRowStep;
  Node& commanders = AddRow(panel, "commanderRow", "dev_commanders", y, kBesideField);
  pop.commanderInput = AddNumberField(commanders, "commanderInput", "dev_copies");
  pop.commanderBtn = AddRowButton(commanders, "commanderBtn", "dev_give");
  y -= kRowStep;
  Node& strength = AddRow(panel, "difficultyRow", "dev_difficulty", y, kBesideField);
  pop.difficultyParam = AddNumberField(strength, "difficultyParam", "dev_factor");
  pop.applyBtn = AddRowButton(strength, "applyBtn", "dev_apply");

  y -= kRowStep + 6;
  pop.CoinBtn = AddGift(panel, "CoinBtn", At(kTop, -158, y, 300, 100), "goldcoin", "+100000");
  AddGift(panel, "diamondBtn", At(kTop, 158, y, 300, 100), "gem", "+10000")
      .onClick.Connect(&pop, &DebugPop::AddDimaond);
  y -= kRowStep;
  AddButton(panel, "challengeBtn", At(kTop, -158, y, 300, 100), Hue::Blue, "dev_refill_tries")
      .onClick.Connect(&pop, &DebugPop::ResetChallege);
  Button& settings = AddButton(panel, "settingBtn", At(kTop, 158, y, 300, 100), Hue::Blue, "settings_title");
  settings.onClick.Connect(&pop, &DebugPop::ShowSettingPop);

  y -= kRowStep + 6;
  pop.toggle1 = AddSwitch(AddRow(panel, "bonusRow", "dev_hard_bosses", y, kBesideSwitch), "toggle1");
  y -= kRowStep;
  pop.toggle3 = AddSwitch(AddRow(panel, "levelsRow", "dev_hazard_levels", y, kBesideSwitch), "toggle3");
  y -= kRowStep;
  pop.customCursor = AddSwitch(AddRow(panel, "cursorRow", "dev_touch_marker", y, kBesideSwitch), "customCursor");
  frame.close.GetNode().MoveLast();
  // A picture of the battlefield without the interface, which the panel would cover.
  auto& camera = root.Add<QHPShotScreen>();
  AddIconButton(panel, "shotBtn", At(kTopLeft, 18, -16, 88, 88), "camera")
      .onClick.Connect(&camera, &QHPShotScreen::ShotScreen);
}

}  // namespace

void AddDebugButton(Node& home, MainCanvas& root) {
  // Clear but touchable, in the corner below the coins where nothing else lies.
  Image& spot = AddPanel(home, "debugBtn", At(kTopLeft, 70, -184, 110, 110), "pill");
  spot.color = kClear;
  spot.raycastTarget = true;
  auto& button = spot.GetNode().Add<Button>();
  button.showsState = false;
  button.onClick.Connect(&root, &MainCanvas::OnClickDebugBtn);
}

void AddTouchMarker(Node& canvas) {
  Node& layer = AddBox(canvas, "TouchMarker", Fill());
  layer.Add<Canvas>(nullptr, kMarkerOrder);
  Node& marker = AddBox(layer, "CustomCursor", At(0, 0, 96, 96));
  auto& image = marker.Add<Image>();
  // Off until the developer panel turns it on.
  image.SetEnabled(false);
  auto& cursor = marker.Add<CustomCursor>();
  cursor.defaultHand = Sprite::Load("Atlas/Common/touch_marker");
  cursor.clickHand = Sprite::Load("Atlas/Common/touch_marker_tap");
}

void RegisterDebugPanel() { Template::Register("UI/DebugPop", BuildDebugPop); }

}  // namespace ink::content

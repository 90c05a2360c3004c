/*
 * Builds the settings pop-up as a tree of nodes and registers the builder under "UI/SettingPop".
 * The SettingPop component goes on the root first, because the buttons, switches and language list
 * are then connected to it or stored in its fields. Rows are placed down from the panel's top and
 * buttons up from its bottom. The language list is added after them as a child of the panel, so
 * that it can open over them, and the close button is moved last of all.
 */
#include "content/ui/settings.h"

#include "content/ui/kit/kit.h"
#include "core/localization/localization_control.h"
#include "core/settings/setting_pop.h"
#include "core/widgets/button_effect.h"
#include "platform/scene/template.h"
#include "platform/ui/controls/dropdown.h"

namespace ink::content {
namespace {

/// A row with its caption on the left, and room for a control on the right.
Node& AddRow(Node& panel, const char* key, float y) {
  // Places are measured to a node's middle, so a row at -132 spans -78 to -186 and the next one,
  // at -254, starts at -200. A step of 122 between rows 108 high leaves a gap of 14.
  Node& row = AddPanel(panel, "row", At(kTop, 0, y, 552, 108), "well").GetNode();
  AddCaption(row, "caption", Fill(28, 10, 310, 10), key, {.size = 34, .alignment = Text::kLeft});
  return row;
}

/// The settings' switches stand this far in from their rows' right edges.
constexpr float kSwitchInset = 106;

// The qualified name reaches the three-argument AddSwitch of the outer namespace, which this
// shorter one would otherwise hide.
Toggle& AddSwitch(Node& row, const char* name) { return content::AddSwitch(row, name, kSwitchInset); }

// The face stands in the row, but the sheet with the options is a child of the panel, since the
// list needs far more room than its row has.
void AddLanguageList(SettingPop& pop, Node& row, Node& panel) {
  Image& face = AddPanel(row, "language", At(kRightSide, -158, 0, 284, 88), "button_blue");
  face.raycastTarget = true;
  Dropdown& dropdown = face.GetNode().Add<Dropdown>();
  face.GetNode().Add<ButtonEffect>();
  dropdown.caption = AddLabel(face.GetNode(), "caption", Fill(18, 6, 18, 18), {.size = 32});

  Image& sheet = AddPanel(panel, "languages", Fill(22, 64, 22, 30), "well");
  sheet.raycastTarget = true;
  dropdown.list = sheet.GetNode();
  // The open list covers the settings below its title, so it names itself.
  AddCaption(sheet.GetNode(), "caption", At(kTop, 0, -52, 520, 60), "settings_language", {.size = 36});
  // Two cells of 260 with 16 between them take 536 of the sheet's width, and the alignment centres
  // them in it.
  GridLayout& grid = AddGrid(sheet.GetNode(), "grid", Fill(0, 96, 0, 8), 2, {260, 116}, {16, 24});
  grid.alignment = Vec2(0.5F);
  const LocalizationControl& texts = LocalizationControl::Instance();
  // Options are added in the order of kLanguages, so an option's index is its language's place
  // there. SetValue below relies on that order.
  for (const LanguageCode language : SettingPop::kLanguages) {
    // Each language's name is looked up in that language, not in the current one, so that players
    // can find their own whatever is set now.
    const std::string label = texts.GetStringByLang("settings_own_language", language);
    Button& option = AddIconButton(grid.GetNode(), std::string(LanguageName(language)), Fill(), "button_blue");
    // The mark goes in before the label, so that the amber face lies under the text.
    Node& mark = AddPanel(option.GetNode(), "chosen", Fill(), "button_amber").GetNode();
    AddLabel(option.GetNode(), "Text", Fill(18, 6, 18, 18), {.size = 36}).text = label;
    dropdown.AddOption(label, option, mark);
  }
  // The current language is chosen before the handler is connected, so building the pop-up cannot
  // itself call OnLocalizationChange.
  dropdown.SetValue(SettingPop::GetIndexByLang(texts.Language()));
  dropdown.Close();
  dropdown.onValueChanged.Connect(&pop, &SettingPop::OnLocalizationChange);
}

void BuildSettingPop(Node& root) {
  auto& pop = root.Add<SettingPop>();
  const PopupFrame frame = AddPopup(pop, {620, 770}, "settings_title");
  Node& panel = frame.panel;
  const auto button = [&](const char* name, const Place& place, Hue hue, const char* key,
                          void (SettingPop::*click)()) -> Node& {
    // The node is returned for those callers that keep the button in a field; the others drop it.
    Button& made = AddButton(panel, name, place, hue, key);
    made.onClick.Connect(&pop, click);
    return made.GetNode();
  };

  pop.soundToggle = AddSwitch(AddRow(panel, "settings_sound", -132), "soundToggle");
  pop.vibrateToggle = AddSwitch(AddRow(panel, "settings_vibration", -254), "vibrateToggle");
  Node& languageRow = AddRow(panel, "settings_language", -376);
  button("restoreBtn", At(kBottom, 0, 252, 552, 104), Hue::Green, "settings_restore", &SettingPop::OnClickRestore);
  button("ysBtn", At(kBottom, -142, 116, 268, 120), Hue::Blue, "settings_privacy", &SettingPop::OnYsBtn);
  button("yhBtn", At(kBottom, 142, 116, 268, 120), Hue::Blue, "settings_terms", &SettingPop::OnYhBtn);

  // What only some stores ask for hangs below the panel.
  const Place below = At(kBottom, 0, -70, 360, 96);
  // Both store buttons take the same place, so they overlap unless at most one of them shows.
  pop.vivoFk = button("vivoFk", below, Hue::Blue, "settings_feedback", &SettingPop::OnFkBtn);
  pop.oppoBtn = button("oppoBtn", below, Hue::Blue, "settings_more_games", &SettingPop::OnMoreGame);
  pop.oppoTxt = AddCaption(panel, "oppoTxt", At(kBottom, 0, -150, 600, 50), "settings_thanks", {.size = 26}).GetNode();

  AddLanguageList(pop, languageRow, panel);
  // The language sheet was added after the close button, so the button has to move behind it in
  // the order to stay on top and within reach.
  frame.close.GetNode().MoveLast();
  frame.close.onClick.Connect(&pop, &SettingPop::OnClickClose);
}

}  // namespace

void RegisterSettings() { Template::Register("UI/SettingPop", BuildSettingPop); }

}  // namespace ink::content

/*
 * Shows the string, font and font size of the current language in a text component. Waking settles
 * the default font and size, the first frame applies the language and subscribes to changes, and
 * Refresh can apply it in between. All of them end in Apply, which falls back on those defaults.
 */
#include "core/localization/localization_text.h"

#include <fmt/core.h>

#include "core/localization/localization_control.h"
#include "platform/base/log.h"

namespace ink {

void LocalizationText::OnWake() {
  _txt = GetNode().Get<Text>();
  if (!_txt) return;
  if (defaultFontSize < 0) defaultFontSize = static_cast<int>(_txt->fontSize);
  if (!defaultFont) defaultFont = _txt->font;
  _txt->fontSize = static_cast<float>(defaultFontSize);
  _txt->font = defaultFont;
}

void LocalizationText::OnFirstFrame() {
  if (!_txt) return;
  LocalizationControl& control = LocalizationControl::Instance();
  // Refresh may have filled the text between waking and this frame; the work is then not repeated,
  // but the subscription is still needed.
  if (!_refreshed) Apply(control.Language());
  control.OnLangChanged.Connect(this, &LocalizationText::Apply);
}

void LocalizationText::Refresh() {
  // One that has not woken yet has no text to fill, and leaves the work to its first frame.
  if (!_txt) return;
  _refreshed = true;
  Apply(LocalizationControl::Instance().Language());
}

void LocalizationText::Apply(LanguageCode language) {
  const LocalizationControl& control = LocalizationControl::Instance();
  const LanguageSetting& setting = settings.For(language);
  _txt->font = setting.font ? setting.font : defaultFont;
  control.SetTextFont(_txt.Get());
  _txt->fontSize = static_cast<float>(setting.fontSize > 0 ? setting.fontSize : defaultFontSize);
  if (id.empty()) return;

  // Without a string the old text stays, though the font and size have already changed.
  if (control.GetString(id).empty()) {
    Log::Error(fmt::format("[Localization] Error: {}  {}", LanguageName(language), id));
    return;
  }
  _txt->text = control.Format(id, replaceParams);
  if (!preferredSize) return;
  // The height depends on the width.
  GetRect().SetSize({_txt->PreferredWidth(), GetRect().Size().y});
  // Reads the width back from the rectangle so that only the height changes in this step.
  GetRect().SetSize({GetRect().Size().x, _txt->PreferredHeight()});
}

}  // namespace ink

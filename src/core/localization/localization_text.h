#pragma once

#include <string>
#include <vector>

#include "core/localization/language.h"
#include "platform/ui/text.h"

namespace ink {

/// Keeps the text on its node in the player's language.
class LocalizationText : public Component {
 public:
  /// What is left unset keeps the default.
  struct LanguageSetting {
    Font font;
    int fontSize = -1;
  };

  /// Without one, only the font and the size follow the language.
  std::string id;
  std::vector<std::string> replaceParams;
  /// Sizes the rectangle to the text.
  bool preferredSize = false;
  /// When unset, these two are taken from the text.
  Font defaultFont;
  int defaultFontSize = -1;
  PerLanguage<LanguageSetting> settings;

  /// Applies the language now, for code that has changed the id or the parameters.
  void Refresh();

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  void Apply(LanguageCode language);

  Ref<Text> _txt;
  bool _refreshed = false;
};

}  // namespace ink

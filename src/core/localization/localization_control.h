#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/localization/language.h"
#include "core/singleton.h"
#include "platform/scene/signal.h"
#include "platform/ui/text/font.h"

namespace ink {

class Text;

/// The table of every text that the player reads, and the language in which it is shown.
class LocalizationControl : public Singleton<LocalizationControl> {
 public:
  static constexpr std::string_view SAVE_KEY = "_LOCALIZATION_";

  /// One text in every language.
  struct LocalizationVO {
    std::string id;
    std::string English;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string Japanese;
    std::string Korean;
    std::string German;
    std::string French;
    std::string Russian;
  };

  LocalizationControl();

  /// May be missing.
  Font Englishfont = Font::Find("Font/Poppins-Bold");
  Signal<LanguageCode> OnLangChanged;

  LanguageCode Language() const { return _lang; }
  LanguageCode GetLanguage() const { return _lang; }
  bool IsChinese() const;
  /// Saves the choice and redraws every localised text and image.
  void SetLanguage(LanguageCode lang);

  /// Empty for an unknown id; the English text where a translation is missing.
  std::string GetStringByLang(std::string_view id, LanguageCode lang) const;
  std::string GetString(std::string_view id) const { return GetStringByLang(id, _lang); }
  /// The text with "{0}", "{1}", ... replaced by the parameters, one after another.
  std::string Format(std::string_view id, const std::vector<std::string>& parameters) const;
  /// A task's text, which marks where its count goes with a capital X and uses the letter nowhere else.
  std::string WithCount(std::string_view id, int count) const;

  /// Gives the text the English font while the language is English.
  void SetTextFont(Text* text) const;
  void SetFontAndStr(Text& text, std::string_view id) const;

 private:
  void LoadLanguage();

  LanguageCode _lang;
  std::map<std::string, LocalizationVO, std::less<>> _localizationKV;
};

}  // namespace ink

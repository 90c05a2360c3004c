/*
 * Turns a language code into its name through a table with one entry per language.
 */
#include "core/localization/language.h"

namespace ink {

std::string_view LanguageName(LanguageCode language) {
  constexpr PerLanguage<std::string_view> kNames{
      "Unknown", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German", "French", "Russian"};
  // English shares its table slot with unknown codes, so it is answered first.
  if (language == LanguageCode::English) return "English";
  return language == LanguageCode::Chinese ? "Chinese" : kNames.For(language);
}

}  // namespace ink

#pragma once

#include <string_view>

namespace ink {

/// A language by the number that is saved for it. Any other number is a language that the game shows in English.
enum class LanguageCode {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Japanese = 22,
  Korean = 23,
  Russian = 30,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

/// "English", "ChineseSimplified"; "Unknown" for a language that the game does not have.
std::string_view LanguageName(LanguageCode language);

/// One value for each of the eight languages.
template <class T>
struct PerLanguage {
  T english;
  T chineseSimplified;
  T chineseTraditional;
  T japanese;
  T korean;
  T german;
  T french;
  T russian;

  const T& For(LanguageCode language) const {
    switch (language) {
      case LanguageCode::Chinese:
      case LanguageCode::ChineseSimplified:
        return chineseSimplified;
      case LanguageCode::ChineseTraditional:
        return chineseTraditional;
      case LanguageCode::Japanese:
        return japanese;
      case LanguageCode::Korean:
        return korean;
      case LanguageCode::German:
        return german;
      case LanguageCode::French:
        return french;
      case LanguageCode::Russian:
        return russian;
      default:
        return english;
    }
  }
};

}  // namespace ink

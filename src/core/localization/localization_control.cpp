/*
 * Loads the text table and answers lookups in the current language. The language comes from the
 * saved setting, and SetLanguage saves a new one, reloads table and fallback font, then tells the
 * listeners. The lookups that fill in parameters or counts build on GetString and so share its
 * fallback to English.
 */
#include "core/localization/localization_control.h"

#include "platform/resources/json.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

using Row = LocalizationControl::LocalizationVO;

// Maps a language to its member of the row. The order must be that of PerLanguage's fields, since
// they are filled by position.
constexpr PerLanguage<std::string Row::*> kColumns{&Row::English,
                                                   &Row::ChineseSimplified,
                                                   &Row::ChineseTraditional,
                                                   &Row::Japanese,
                                                   &Row::Korean,
                                                   &Row::German,
                                                   &Row::French,
                                                   &Row::Russian};

/// The same Han character is written differently from country to country.
std::string_view FallbackFontOf(LanguageCode language) {
  if (language == LanguageCode::ChineseTraditional) return "Font/ChineseTraditional";
  if (language == LanguageCode::Japanese) return "Font/Japanese";
  return language == LanguageCode::Korean ? "Font/Korean" : "Font/ChineseSimplified";
}

Row ReadRow(const Json& json) {
  // A missing column becomes an empty string, which GetStringByLang treats as an untranslated
  // text.
  const auto cell = [&json](std::string_view column) { return json[column].Or(std::string()); };
  // Filled by position as well, in the order of LocalizationVO's fields.
  return {json["id"].As<std::string>(),
          cell("English"),
          cell("ChineseSimplified"),
          cell("ChineseTraditional"),
          cell("Japanese"),
          cell("Korean"),
          cell("German"),
          cell("French"),
          cell("Russian")};
}

}  // namespace

LocalizationControl::LocalizationControl()
    : _lang(LanguageCode{KeyValueStore::Instance().GetInt(SAVE_KEY, static_cast<int>(LanguageCode::Chinese))}) {
  LoadLanguage();
}

void LocalizationControl::LoadLanguage() {
  _localizationKV.clear();
  for (const Json& json : Json::Load("Doc/Localization").Items()) {
    Row row = ReadRow(json);
    // If an id occurs twice, the later row replaces the earlier one. The slot is found before the
    // move, while the row still has its id.
    Row& slot = _localizationKV[row.id];
    slot = std::move(row);
  }
  Font::SetFallback(Font::Load(FallbackFontOf(_lang)));
}

bool LocalizationControl::IsChinese() const {
  return _lang == LanguageCode::Chinese || _lang == LanguageCode::ChineseSimplified ||
         _lang == LanguageCode::ChineseTraditional;
}

void LocalizationControl::SetLanguage(LanguageCode lang) {
  // Choosing the current language again neither saves nor notifies.
  if (lang == _lang) return;
  _lang = lang;
  KeyValueStore::Instance().SetInt(SAVE_KEY, static_cast<int>(lang));
  KeyValueStore::Instance().Save();
  LoadLanguage();
  // Comes last, so that listeners who fetch their texts now get the new language and font.
  OnLangChanged.Emit(lang);
}

std::string LocalizationControl::GetStringByLang(std::string_view id, LanguageCode lang) const {
  const auto found = _localizationKV.find(id);
  if (found == _localizationKV.end()) return {};
  // The code picks a member pointer, which is then applied to the row; a code without a column of
  // its own gets English.
  const std::string& cell = found->second.*kColumns.For(lang);
  return cell.empty() ? found->second.English : cell;
}

std::string LocalizationControl::Format(std::string_view id, const std::vector<std::string>& parameters) const {
  std::string text = GetString(id);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string marker = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted text, so a parameter that contains its own marker
    // cannot make the loop endless. "{0} of {1}" with "3" and "5" becomes "3 of 5".
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + parameters[i].size())) {
      text.replace(at, marker.size(), parameters[i]);
    }
  }
  return text;
}

std::string LocalizationControl::WithCount(std::string_view id, int count) const {
  std::string text = GetString(id);
  const std::string number = std::to_string(count);
  // "Win X battles" with a count of 12 becomes "Win 12 battles", and the search resumes after the
  // two digits.
  for (std::size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + number.size())) {
    text.replace(at, 1, number);
  }
  return text;
}

void LocalizationControl::SetTextFont(Text* text) const {
  // In other languages, or without the font, the text keeps the font it has; nothing is set back
  // here.
  if (text != nullptr && Englishfont && _lang == LanguageCode::English) text->font = Englishfont;
}

void LocalizationControl::SetFontAndStr(Text& text, std::string_view id) const {
  text.text = GetString(id);
  SetTextFont(&text);
}

}  // namespace ink

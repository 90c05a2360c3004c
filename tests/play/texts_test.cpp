// Walks every screen of the game in each language on a common and a tall phone, and names each text that a player
// would find broken: a key in place of its words, English where the language has its own, a character that the font
// cannot draw, a "{0}" left unfilled, or words that do not fit their place at a size that can still be read.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "driver/driver.h"
#include "platform/resources/json.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"
#include "walk/screen_walk.h"

namespace ink {
namespace {

struct Phone {
  const char* name;
  IVec2 size;
};

void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.size.x << "x" << phone.size.y; }

constexpr std::string_view kLanguages[] = {"en", "fr", "de", "ru", "ja", "ko", "zh-Hans", "zh-Hant"};
/// The table's column of each language above.
constexpr const char* kColumns[] = {
    "English", "French", "German", "Russian", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"};
constexpr Phone kPhones[] = {{"16x9", {750, 1334}}, {"20x9", {720, 1600}}};

/// The table's keys, and each English text with the columns of its row.
struct Table {
  std::set<std::string, std::less<>> keys;
  std::map<std::string, Json, std::less<>> byEnglish;
};

const Table& Texts() {
  static const Table table = [] {
    Table read;
    for (const Json& row : Json::Load("Doc/Localization").Items()) {
      read.keys.insert(row["id"].As<std::string>());
      read.byEnglish.emplace(row["English"].Or<std::string>(""), row);
    }
    return read;
  }();
  return table;
}

/// The least size at which a text is read on a phone, in canvas units.
constexpr float kSmallestText = 22;

/// The two bundles' card names, the same in every language.
constexpr std::string_view kUntranslated[] = {"Tesla Tank", "Hellfire"};

/// What is wrong with a text as shown in the language of that column, or nothing.
/// Keys are words joined by underscores, such as "ui_fight_skilltips": letters first, then digits too.
bool LooksLikeKey(std::string_view text) {
  const std::size_t first = text.find('_');
  if (first == 0 || first == std::string_view::npos || text.back() == '_') return false;
  const auto letter = [](char each) { return std::isalpha(static_cast<unsigned char>(each)) != 0; };
  const auto word = [&letter](char each) {
    return letter(each) || std::isdigit(static_cast<unsigned char>(each)) != 0;
  };
  if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(first), letter)) return false;
  return std::ranges::all_of(text, [&word](char each) { return word(each) || each == '_'; }) &&
         text.find("__") == std::string_view::npos;
}

/// "{0}", "{12}": a place for a value that was never filled in.
bool HasPlaceholder(std::string_view text) {
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t close = open + 1;
    while (close < text.size() && std::isdigit(static_cast<unsigned char>(text[close])) != 0) ++close;
    if (close > open + 1 && close < text.size() && text[close] == '}') return true;
  }
  return false;
}

std::string Fault(const Text& text, std::string_view column) {
  if (Texts().keys.contains(text.text) || LooksLikeKey(text.text)) return "a raw key";
  // English where the table has the language's own words, as when code reads the English column.
  if (const auto row = Texts().byEnglish.find(text.text); row != Texts().byEnglish.end() && column != "English") {
    // Each language is listed under its own name, English too.
    const bool ownName = row->second["id"].As<std::string>() == "settings_own_language";
    const bool fixed = std::ranges::find(kUntranslated, text.text) != std::end(kUntranslated);
    if (!ownName && !fixed && row->second[column].Or<std::string>(text.text) != text.text) {
      return "English in place of its translation";
    }
  }
  if (HasPlaceholder(text.text)) return "an unfilled placeholder";
  for (const char32_t letter : DecodeUtf8(text.text)) {
    if (!text.font.HasGlyph(letter) && letter != U' ')
      return fmt::format("no glyph for U+{:04X}", std::uint32_t(letter));
  }
  if (text.Overflows()) return "overflows";
  if (text.ShownSize() < kSmallestText) return fmt::format("shrinks to {:.1f}", text.ShownSize());
  return {};
}

class TextsTest : public testing::TestWithParam<std::tuple<std::string_view, Phone>> {};

TEST_P(TextsTest, EveryScreenShowsWholeWordsThatFit) {
  const auto& [language, phone] = GetParam();
  const std::string_view column = kColumns[std::ranges::find(kLanguages, language) - std::begin(kLanguages)];
  // Each fault once, at the first screen that shows it: "node: fault" to the screen and the text.
  std::map<std::string, std::string> faults;
  ScreenWalk::WalkAll({.language = std::string(language), .size = phone.size},
                      [&faults, column](Driver& /*driver*/, std::string_view stop) {
                        for (Node* root : Scene::Instance().Roots()) {
                          root->Visit([&](Node& node) {
                            const Text* text = node.Get<Text>();
                            if (text == nullptr || text->text.empty() || !node.IsActiveInHierarchy() ||
                                !text->IsEnabled() || Canvas::RootOf(node) == nullptr) {
                              return;
                            }
                            const std::string fault = Fault(*text, column);
                            if (!fault.empty())
                              faults.try_emplace(fmt::format("{}: {}", node.Path(), fault),
                                                 fmt::format("{} \"{}\"", stop, text->text));
                          });
                        }
                      });
  std::string report;
  for (const auto& [fault, where] : faults) report += fmt::format("\n  {} at {}", fault, where);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << language << " at " << phone.size.x << "x"
                              << phone.size.y << ":" << report;
}

INSTANTIATE_TEST_SUITE_P(Walk, TextsTest, testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<TextsTest::ParamType>& info) {
                           std::string name =
                               fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace ink

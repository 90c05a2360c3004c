// Walks every screen of the game in each language on a common and a tall phone, and names each text that a player
// would find broken: a key in place of its words, English where the language has its own, a character that the font
// cannot draw, a "{0}" left unfilled, or words that do not fit their place at a size that can still be read. It also
// names each text of the game that no screen of the walk shows, since those are never read, and each control too
// small for a fingertip.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/build_info.h"
#include "core/widgets/ui_pop_anim.h"
#include "driver/driver.h"
#include "platform/resources/json.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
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

/// The table's rows by key, and by English text.
struct Table {
  std::map<std::string, Json, std::less<>> keys;
  std::map<std::string, Json, std::less<>> byEnglish;
};

const Table& Texts() {
  static const Table table = [] {
    Table read;
    for (const Json& row : Json::Load("Doc/Localization").Items()) {
      read.keys.emplace(row["id"].As<std::string>(), row);
      read.byEnglish.emplace(row["English"].Or<std::string>(""), row);
    }
    return read;
  }();
  return table;
}

/// Every key that the game's code or its tables name, quoted; the screen walk's own examples do not count.
std::set<std::string> NamedKeys() {
  const std::filesystem::path assets(DefaultAssetFolder());
  const std::filesystem::path code = assets.parent_path() / "src";
  EXPECT_TRUE(std::filesystem::is_directory(code)) << code;
  std::set<std::string> named;
  const auto scan = [&named](const std::filesystem::path& file) {
    std::stringstream read;
    read << std::ifstream(file).rdbuf();
    const std::string source = read.str();
    for (std::size_t open = source.find('"'); open != std::string::npos;) {
      const std::size_t close = source.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::string_view quoted = std::string_view(source).substr(open + 1, close - open - 1);
      if (Texts().keys.contains(quoted)) named.emplace(quoted);
      open = source.find('"', close + 1);
    }
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
    if (entry.is_regular_file()) scan(entry.path());
  }
  for (const char* tables : {"Doc", "Data"}) {
    for (const auto& entry : std::filesystem::directory_iterator(assets / tables)) {
      if (entry.path().extension() == ".json" && entry.path().stem() != "Localization") scan(entry.path());
    }
  }
  return named;
}

/// The words between the places for values, "{0}", "{12}": "Level {0} of {1}" gives "Level ", " of ", "".
std::vector<std::string_view> PiecesAroundPlaces(std::string_view words) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t open = words.find('{'); open != std::string_view::npos; open = words.find('{', open + 1)) {
    std::size_t close = open + 1;
    while (close < words.size() && std::isdigit(static_cast<unsigned char>(words[close])) != 0) ++close;
    if (close == open + 1 || close == words.size() || words[close] != '}') continue;
    pieces.push_back(words.substr(start, open - start));
    start = close + 1;
  }
  pieces.push_back(words.substr(start));
  return pieces;
}

/// Texts that the game sets but no player sees: a bundle's button says "Owned" only in a row that the store hides
/// once the bundle is bought.
constexpr std::string_view kNeverShown[] = {"ui_store_btn_purchased"};

/// Whether a shown text is these words, with anything in the place of each "{0}", or leads with them before a colon.
bool Shows(std::string_view shown, std::string_view words) {
  const std::vector<std::string_view> pieces = PiecesAroundPlaces(words);
  if (pieces.size() == 1) return shown == words || (shown.starts_with(words) && shown.substr(words.size(), 1) == ":");
  if (!shown.starts_with(pieces.front()) || !shown.ends_with(pieces.back()) ||
      shown.size() < pieces.front().size() + pieces.back().size()) {
    return false;
  }
  std::size_t at = pieces.front().size();
  for (std::size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
    at = shown.find(pieces[piece], at);
    if (at == std::string_view::npos) return false;
    at += pieces[piece].size();
  }
  return at + pieces.back().size() <= shown.size();
}

/// "{0}", "{12}": a place for a value that was never filled in.
bool HasPlaceholder(std::string_view text) { return PiecesAroundPlaces(text).size() > 1; }

/// The least size at which a text is read on a phone, in canvas units.
constexpr float kSmallestText = 22;

/// The least side of a control that a finger presses, in canvas units.
constexpr float kSmallestControl = 88;
/// What a side laid out at 88 loses to single precision on its way to the screen's pixels and back: up to 0.0001 of a
/// unit on either phone.
constexpr float kRounding = 0.001F;

/// Whether a control stands inside a pop-up that is still springing open, and so is not yet at its size; its blocker
/// stays up until the pop-up stands at its own size.
bool Opening(const Node& node) {
  const auto* popup = node.GetInParents<PopupBase>();
  return popup != nullptr && popup->block && popup->block->GetNode().IsActiveInHierarchy();
}

/// How a control that a finger could press at this moment falls short of a fingertip, or nothing.
std::string ControlFault(Node& node, float toUnits) {
  if (!node.IsActiveInHierarchy() || PointerRouter::PressTargetOf(&node) != &node || Canvas::RootOf(node) == nullptr ||
      Opening(node)) {
    return {};
  }
  const Vec2 size = Canvas::ScreenArea(node).Size() * toUnits;
  if (std::min(size.x, size.y) >= kSmallestControl - kRounding) return {};
  return fmt::format("{:.1f}x{:.1f}", size.x, size.y);
}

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

TEST_P(TextsTest, EveryScreenShowsWholeWordsThatFitOnControlsAFingerCanPress) {
  const auto& [language, phone] = GetParam();
  const std::string_view column = kColumns[std::ranges::find(kLanguages, language) - std::begin(kLanguages)];
  // Each fault once, at the first screen that shows it: "node: fault" to the screen and the text.
  std::map<std::string, std::string> faults;
  std::set<std::string, std::less<>> shown;
  const float toUnits = Canvas::kDesignSize.x / static_cast<float>(phone.size.x);
  ScreenWalk::WalkAll({.language = std::string(language), .size = phone.size},
                      [&faults, &shown, column, toUnits](Driver& /*driver*/, std::string_view stop) {
                        for (Node* root : Scene::Instance().Roots()) {
                          root->Visit([&](Node& node) {
                            if (const std::string small = ControlFault(node, toUnits); !small.empty())
                              faults.try_emplace(fmt::format("{}: a control too small for a finger", node.Path()),
                                                 fmt::format("{}, {}", stop, small));
                            const Text* text = node.Get<Text>();
                            if (text == nullptr || text->text.empty() || !node.IsActiveInHierarchy() ||
                                !text->IsEnabled() || Canvas::RootOf(node) == nullptr) {
                              return;
                            }
                            shown.insert(text->text);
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

  std::string unseen;
  for (const std::string& key : NamedKeys()) {
    if (std::ranges::find(kNeverShown, key) != std::end(kNeverShown)) continue;
    const Json& row = Texts().keys.find(key)->second;
    std::string words = row[column].Or<std::string>("");
    if (words.empty()) words = row["English"].As<std::string>();
    // A task's count goes where its text has a capital X.
    if (key.starts_with("task_")) words.replace(words.find('X'), 1, "{0}");
    if (std::ranges::none_of(shown, [&words](const std::string& each) { return Shows(each, words); })) {
      unseen += fmt::format("\n  {} \"{}\"", key, words);
    }
  }
  EXPECT_TRUE(unseen.empty()) << "no screen of the walk shows these texts in " << language << ":" << unseen;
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

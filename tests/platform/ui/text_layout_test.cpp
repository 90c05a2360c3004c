#include "platform/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ink {
namespace {

std::string Utf8(std::u32string_view characters) {
  std::string bytes;
  for (const char32_t each : characters) {
    if (each < 0x80) {
      bytes += static_cast<char>(each);
    } else if (each < 0x800) {
      bytes += static_cast<char>(0xc0 | (each >> 6));
      bytes += static_cast<char>(0x80 | (each & 0x3f));
    } else {
      bytes += static_cast<char>(0xe0 | (each >> 12));
      bytes += static_cast<char>(0x80 | ((each >> 6) & 0x3f));
      bytes += static_cast<char>(0x80 | (each & 0x3f));
    }
  }
  return bytes;
}

/// The text with a '|' wherever a line may end.
std::string Breaks(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::string marked;
  for (std::size_t at = 0; at < characters.size(); ++at) {
    if (at > 0 && TextLayout::MayBreakBetween(characters[at - 1], characters[at])) marked += '|';
    marked += Utf8(std::u32string_view(characters).substr(at, 1));
  }
  return marked;
}

TEST(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      // Latin words and Korean break at spaces and after hyphens only.
      {"Win 3 levels, fast-ish.", "Win |3 |levels, |fast-|ish."},
      {"잉크가 영구히 증가", "잉크가 |영구히 |증가"},
      // Chinese breaks between characters, but not before closing punctuation nor after an opening bracket.
      {"点击核弹，清空敌人！", "点|击|核|弹，|清|空|敌|人！"},
      {"获得「闪电」。", "获|得|「闪|电」。"},
      // No small kana, long vowel mark or closing bracket starts a line, and a katakana word stays whole.
      {"（最大8時間分）", "（最|大|8時|間|分）"},
      {"しゃっきり", "しゃっ|き|り"},
      {"のコインが", "の|コイン|が"},
      {"エリート・パック", "エリート・|パック"},
      // A number keeps its unit, its percent sign and an ordinal before it; a Latin name stays whole.
      {"1袋ごとに5個、第6袋", "1袋|ご|と|に|5個、|第6袋"},
      {"しばらく10%アップ", "し|ば|ら|く|10%|アップ"},
      {"「Tesla Tank」を獲得", "「Tesla |Tank」|を|獲|得"},
      {"ＯＮＬＹ ＦＯＲ０.９９", "ＯＮＬＹ |ＦＯＲ０.９９"},
  };
  for (const auto& [text, marked] : kCases) EXPECT_EQ(Breaks(text), marked) << text;
}

using TextLayoutLinesTest = EngineTest;

TEST_F(TextLayoutLinesTest, AJapaneseLineEndsEarlyRatherThanStartTheNextWithPunctuationOrSplitANumberFromItsUnit) {
  const Font font = Font::Load("Font/Japanese");
  // Five full-width characters to a line.
  constexpr float kWidth = 5.01F;
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      {"部隊が稼ぎ。次へ", "部隊が稼|ぎ。次へ"},
      {"部隊が稼（ぎ）", "部隊が稼|（ぎ）"},
      {"あいうえ8時間", "あいうえ|8時間"},
      {"あいうえおかき", "あいうえお|かき"},
  };
  for (const auto& [text, lines] : kCases) {
    const TextLayout layout = TextLayout::Of(text, font, kWidth);
    std::string joined;
    for (const TextLayout::Line& line : layout.lines) {
      if (!joined.empty()) joined += '|';
      for (const TextLayout::Letter& letter : line.letters) joined += Utf8(std::u32string_view(&letter.character, 1));
    }
    EXPECT_EQ(joined, lines) << text;
    EXPECT_FALSE(layout.splitsWord) << text;
  }
}

}  // namespace
}  // namespace ink

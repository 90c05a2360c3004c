#include "platform/ui/text/text_layout.h"

#include <bit>

#include "platform/ui/text/typeface.h"

namespace ink {
namespace {

/// Chinese and Japanese characters, each of which is a place to break, with their punctuation. Korean breaks at
/// spaces, and so do Latin words; the full-width letters and digits are Latin words too.
bool IsWide(char32_t character) {
  const bool fullWidthLatin = (character >= U'\uff10' && character <= U'\uff19') ||
                              (character >= U'\uff21' && character <= U'\uff3a') ||
                              (character >= U'\uff41' && character <= U'\uff5a');
  return ((character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef)) &&
         !fullWidthLatin;
}

/// Katakana and the long vowel mark: the loanwords of Japanese, which stay whole like Latin words.
bool IsKatakana(char32_t character) {
  return (character >= U'\u30a1' && character <= U'\u30fa') || character == U'\u30fc';
}

bool IsDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'\uff10' && character <= U'\uff19');
}

/// Never at the start of a line: closing brackets and punctuation, small kana, the long vowel and repeat marks.
constexpr std::u32string_view kNeverFirst =
    U" ,.!?:;%)]}»…—°"
    U"、。，．！？：；％）］｝」』】〕〉》〗〙〛”’・‥〜～"
    U"ーゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
/// Never at the end of a line: opening brackets, and the signs and ordinals that lead a number.
constexpr std::u32string_view kNeverLast = U"([{«$£€¥#（［｛「『【〔〈《〖〘〚“‘＄￥＃第";

}  // namespace

bool TextLayout::MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A number keeps the counter or unit that follows it: "5個", "8時間", "10秒"; a katakana word stays whole.
  if (IsDigit(before) && IsWide(after)) return false;
  if (IsKatakana(before) && IsKatakana(after)) return false;
  return before == U' ' || before == U'-' || IsWide(before) || IsWide(after);
}

namespace {

TextLayout::Line SetLine(std::u32string_view characters, Font font) {
  TextLayout::Line line;
  float pen = 0;
  for (const char32_t character : characters) {
    Typeface& face = font.FaceFor(character);
    if (character != U' ') {
      line.letters.push_back({character, &face, pen});
      line.width = pen + face.Advance(character);
    }
    pen += face.Advance(character);
  }
  return line;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int ones = std::countl_one(lead);
    char32_t character = lead & (0x7fU >> ones);
    int missing = std::max(ones - 1, 0);
    for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    characters += ones == 1 || ones > 4 || missing > 0 ? kReplacement : character;
  }
  return characters;
}

TextLayout TextLayout::Of(std::string_view text, Font font, float maxWidth) {
  const std::u32string decoded = DecodeUtf8(text);
  TextLayout layout;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    std::size_t end = 0;
    std::size_t lastBreak = 0;
    for (float pen = 0; end < rest.size() && rest[end] != U'\n'; ++end) {
      if (end > 0 && TextLayout::MayBreakBetween(rest[end - 1], rest[end])) lastBreak = end;
      pen += font.FaceFor(rest[end]).Advance(rest[end]);
      if (pen <= maxWidth || end == 0 || rest[end] == U' ') continue;
      layout.splitsWord = layout.splitsWord || lastBreak == 0;
      if (lastBreak > 0) end = lastBreak;
      break;
    }
    layout.lines.push_back(SetLine(rest.substr(0, end), font));
    rest.remove_prefix(end);
    if (rest.starts_with(U'\n')) rest.remove_prefix(1);
  }
  return layout;
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, static_cast<float>(lines.size()) * kLineHeight};
}

}  // namespace ink

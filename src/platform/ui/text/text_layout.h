#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/ui/text/font.h"

namespace ink {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A text broken into lines. Every length is in ems: multiples of the font size.
struct TextLayout {
  static constexpr float kLineHeight = 1.22F;

  struct Letter {
    char32_t character = 0;
    Typeface* face = nullptr;
    float x = 0;  ///< from the start of its line
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };

  /// Lines break at '\n', after spaces and hyphens, and between Chinese or Japanese characters, where
  /// MayBreakBetween allows.
  static TextLayout Of(std::string_view text, Font font, float maxWidth);
  /// Whether a line may end between two characters: never before closing punctuation or a small kana, never after an
  /// opening bracket, never inside a Latin word or a number, nor between a number and its unit.
  static bool MayBreakBetween(char32_t before, char32_t after);

  Vec2 Size() const;

  std::vector<Line> lines;
  /// A word was too long for a line of its own and had to be cut in two.
  bool splitsWord = false;
};

}  // namespace ink

#pragma once

#include <string_view>

namespace ink {

class Typeface;

/// An installed typeface, known by the resource `path`.json that names its family and style. A cheap value.
class Font {
 public:
  /// No font: a text with this one uses "Font/Default".
  Font() = default;
  /// No font when there is no such file.
  static Font Find(std::string_view path);
  static Font Load(std::string_view path);

  /// Where every text of the run finds the characters that its own font lacks; at first "Font/ChineseSimplified".
  static Font Fallback();
  static void SetFallback(Font font);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Font&) const = default;

  /// This font's face if it has the character, else the fallback's.
  Typeface& FaceFor(char32_t character) const;
  bool HasGlyph(char32_t character) const;
  /// True when every character of a UTF-8 text can be drawn.
  bool HasGlyphs(std::string_view text) const;

 private:
  struct Source;
  Typeface& Face() const;

  Source* source = nullptr;
};

}  // namespace ink

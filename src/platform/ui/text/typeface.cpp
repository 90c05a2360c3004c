#include "platform/ui/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <map>

#include "platform/base/failure.h"

namespace ink {
namespace {

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile FindInstalled(const std::string& family, const std::string& style) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* wanted =
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, style.c_str(), nullptr);
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result{};
  FontFile file;
  if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file.path = reinterpret_cast<char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(wanted);
  FcConfigDestroy(config);
  return file;
}

/// The coverage as white pixels, drawn out downward by `shadow`.
Pixels Smeared(const FT_Bitmap& bitmap, int shadow) {
  const IVec2 size(bitmap.width, bitmap.rows);
  // A clear rim lets the edge fade when it falls between pixels.
  Pixels pixels = Pixels::Blank(size + IVec2(2, 2 + shadow));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::uint32_t white = bitmap.buffer[y * bitmap.pitch + x] * 0x01010101U;
      for (int drop = 0; drop <= shadow; ++drop) {
        std::uint32_t& pixel = pixels.At(x + 1, y + 1 + drop);
        pixel = std::max(pixel, white);
      }
    }
  }
  return pixels;
}

}  // namespace

Typeface& Typeface::Named(const std::string& family, const std::string& style) {
  static std::map<std::string, Typeface> opened;
  return opened.try_emplace(family + ":" + style, family, style).first->second;
}

Typeface::Typeface(const std::string& family, const std::string& style) {
  const FontFile file = FindInstalled(family, style);
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
    FT_Done_FreeType(library);
    Fail("the font \"{} {}\" is not installed", family, style);
  }
}

Typeface::~Typeface() { FT_Done_FreeType(library); }

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

Typeface::Picture Typeface::Rasterise(char32_t character, const Cut& cut) {
  FT_Glyph glyph = nullptr;
  FT_Set_Pixel_Sizes(face, 0, cut.size);
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (cut.outline > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, std::lround(cut.outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
  }
  Picture picture;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    if (drawn->bitmap.width > 0) picture = {Smeared(drawn->bitmap, cut.shadow), {drawn->left - 1, drawn->top + 1}};
  }
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace ink

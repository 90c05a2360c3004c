/*
 * Finds an installed font file through Fontconfig, opens it with FreeType, and turns characters
 * into advances and pictures. Has and Advance use the `main` opening and take no lock, so they
 * must not run on several threads at once. Rasterise instead borrows an opening with a FreeType
 * library of its own and returns it to `spares`, so that several threads can make pictures at the
 * same time.
 */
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
  // Fontconfig requires both substitutions before a match.
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result{};
  FontFile file;
  if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
    FcChar8* path = nullptr;
    // The string belongs to the pattern, so it is copied before the pattern is destroyed.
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
      // Repeats the coverage in all four bytes, as white has it in premultiplied alpha: 0x80
      // becomes 0x80808080.
      const std::uint32_t white = bitmap.buffer[y * bitmap.pitch + x] * 0x01010101U;
      for (int drop = 0; drop <= shadow; ++drop) {
        std::uint32_t& pixel = pixels.At(x + 1, y + 1 + drop);
        // The larger value wins, so overlapping copies do not add up. As the four bytes are equal,
        // comparing whole pixels compares their coverage.
        pixel = std::max(pixel, white);
      }
    }
  }
  return pixels;
}

}  // namespace

Typeface& Typeface::Named(const std::string& family, const std::string& style) {
  static std::map<std::string, Typeface> opened;
  // Constructs a Typeface only for a new key. The map never moves its entries, so the references
  // handed out stay valid.
  return opened.try_emplace(family + ":" + style, family, style).first->second;
}

// Closing the library also frees the face opened from it.
Typeface::Opened::~Opened() { FT_Done_FreeType(library); }

std::unique_ptr<Typeface::Opened> Typeface::Open(const std::string& path, int index) {
  auto opened = std::make_unique<Opened>();
  if (FT_Init_FreeType(&opened->library) != 0 ||
      FT_New_Face(opened->library, path.c_str(), index, &opened->face) != 0) {
    return nullptr;
  }
  return opened;
}

Typeface::Typeface(const std::string& family, const std::string& style) {
  const FontFile file = FindInstalled(family, style);
  path = file.path;
  index = file.index;
  main = Open(path, index);
  if (main == nullptr) Fail("the font \"{} {}\" is not installed", family, style);
}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface::Opened> Typeface::Borrow() const {
  {
    // The lock covers only the list; opening a file happens after it is released, so other threads
    // need not wait for that.
    const std::scoped_lock lock(sparesLock);
    if (!spares.empty()) {
      std::unique_ptr<Opened> opened = std::move(spares.back());
      spares.pop_back();
      return opened;
    }
  }
  std::unique_ptr<Opened> opened = Open(path, index);
  if (opened == nullptr) Fail("the font file \"{}\" could not be opened again", path);
  return opened;
}

void Typeface::GiveBack(std::unique_ptr<Opened> opened) const {
  const std::scoped_lock lock(sparesLock);
  spares.push_back(std::move(opened));
}

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(main->face, character) != 0; }

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    // Unscaled advances come in font units, independent of any pixel size: 1024 units of 2048 to
    // the em give 0.5.
    FT_Get_Advance(main->face, FT_Get_Char_Index(main->face, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / static_cast<float>(main->face->units_per_EM);
  }
  return entry->second;
}

Typeface::Picture Typeface::Rasterise(char32_t character, const Cut& cut) const {
  std::unique_ptr<Opened> opened = Borrow();
  FT_Face face = opened->face;
  Picture picture;
  FT_Glyph glyph = nullptr;
  FT_Set_Pixel_Sizes(face, 0, cut.size);
  // Embedded bitmaps are refused because the stroker needs an outline to work on.
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
      FT_Get_Glyph(face->glyph, &glyph) == 0) {
    if (cut.outline > 0) {
      FT_Stroker stroker = nullptr;
      FT_Stroker_New(opened->library, &stroker);
      // FreeType takes the radius in 64ths of a pixel: an outline of 1.5 pixels becomes 96.
      FT_Stroker_Set(stroker, std::lround(cut.outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Keeps the outer border, which is a fatter letter rather than a hollow one. The last
      // argument frees the glyph that it replaces.
      FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
      FT_Stroker_Done(stroker);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
      const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
      // A space has no pixels and leaves the picture empty. The corner moves one pixel left and up
      // for the clear rim: 3 and 20 become 2 and 21.
      if (drawn->bitmap.width > 0) picture = {Smeared(drawn->bitmap, cut.shadow), {drawn->left - 1, drawn->top + 1}};
    }
    FT_Done_Glyph(glyph);
  }
  // Reached also when the character could not be loaded, so the opening returns to the spares
  // either way.
  GiveBack(std::move(opened));
  return picture;
}

}  // namespace ink

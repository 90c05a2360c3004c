/*
 * Looks up fonts by resource path and keeps one Source for each path found, to which Font values
 * merely point. The typeface behind a Source is opened on first use. A font without a Source
 * resolves to the run's usual font, and a character that a face lacks goes to the fallback's face.
 */
#include "platform/ui/text/font.h"

#include <map>

#include "platform/base/failure.h"
#include "platform/base/per_run.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/typeface.h"

namespace ink {
namespace {

struct StandardFonts {
  Font usual = Font::Load("Font/Default");
  Font fallback = Font::Load("Font/ChineseSimplified");
};

}  // namespace

struct Font::Source {
  std::string family;
  std::string style;
  Typeface* face = nullptr;  ///< opened when it is first needed
};

Font Font::Find(std::string_view path) {
  auto& sources = PerRun<std::map<std::string, Source, std::less<>>>();
  auto found = sources.find(path);
  if (found == sources.end()) {
    if (!Resources::Exists(std::string(path) + ".json")) return {};
    const Json json = Json::Load(path);
    found = sources.emplace(path, Source{json["family"].As<std::string>(), json["style"].As<std::string>()}).first;
  }
  Font font;
  // A std::map never moves its entries, so the pointer holds as more fonts are added, and fonts
  // found by the same path compare equal.
  font.source = &found->second;
  return font;
}

Font Font::Load(std::string_view path) {
  const Font font = Find(path);
  if (!font) Fail("there is no font \"{}\"", path);
  return font;
}

Font Font::Fallback() { return PerRun<StandardFonts>().fallback; }

void Font::SetFallback(Font font) { PerRun<StandardFonts>().fallback = font; }

Typeface& Font::Face() const {
  Source& named = source != nullptr ? *source : *PerRun<StandardFonts>().usual.source;
  if (named.face == nullptr) named.face = &Typeface::Named(named.family, named.style);
  return *named.face;
}

// The fallback's face is returned even if it lacks the character too, which is why HasGlyph asks
// that face again.
Typeface& Font::FaceFor(char32_t character) const { return Face().Has(character) ? Face() : Fallback().Face(); }

// A line feed ends a line and is never drawn, so it needs no glyph.
bool Font::HasGlyph(char32_t character) const { return character == U'\n' || FaceFor(character).Has(character); }

bool Font::HasGlyphs(std::string_view text) const {
  return std::ranges::all_of(DecodeUtf8(text), [this](char32_t character) { return HasGlyph(character); });
}

}  // namespace ink

#include "platform/ui/text.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/atlas.h"
#include "platform/ui/text/typeface.h"
#include "platform/ui/ui_mesh.h"

namespace ink {
namespace {

constexpr float kUnbounded = 1e9F;
constexpr float kSlack = 0.01F;  // units; a rectangle of the preferred size must fit despite rounding
/// Ems from the top of a line, chosen to centre capitals and Chinese characters alike.
constexpr float kBaseline = 0.98F;

struct Glyph {
  Sprite::Region region;
  Area area;  ///< pixels from the pen
  bool made = false;
  bool noted = false;  ///< by a gathering that has yet to make it
};

void Keep(Glyph& glyph, const Typeface::Picture& picture) {
  const auto& [pixels, corner] = picture;
  glyph.area = {Vec2(corner.x, corner.y - pixels.size.y), Vec2(corner.x + pixels.size.x, corner.y)};
  if (!pixels.data.empty()) glyph.region = Atlas::Instance().Add(pixels);
  glyph.made = true;
}

/// A glyph that a gathering makes on a picture worker. Should the gathering end unfinished, the glyph is noted again
/// by the next one.
struct NotedGlyph {
  Glyph* glyph;
  const Typeface* face;
  char32_t character;
  Typeface::Cut cut;
  Typeface::Picture picture;

  NotedGlyph(Glyph& glyph, const Typeface& face, char32_t character, const Typeface::Cut& cut)
      : glyph(&glyph), face(&face), character(character), cut(cut) {}
  NotedGlyph(const NotedGlyph&) = delete;
  NotedGlyph& operator=(const NotedGlyph&) = delete;
  NotedGlyph(NotedGlyph&&) = delete;
  NotedGlyph& operator=(NotedGlyph&&) = delete;
  ~NotedGlyph() { glyph->noted = false; }
};

/// While the interface gathers a screen's new pictures, a new glyph is noted and made with them, on the workers;
/// otherwise it is made at once.
const Glyph& GlyphOf(const TextLayout::Letter& letter, const Typeface::Cut& cut) {
  auto& glyphs = PerRun<std::map<std::tuple<const Typeface*, char32_t, Typeface::Cut>, Glyph>>();
  Glyph& glyph = glyphs[{letter.face, letter.character, cut}];
  if (glyph.made || glyph.noted) return glyph;
  if (Sprite::Gathering* gathering = Sprite::Gathering::Current()) {
    glyph.noted = true;
    auto noted = std::make_shared<NotedGlyph>(glyph, *letter.face, letter.character, cut);
    gathering->Add([noted] { noted->picture = noted->face->Rasterise(noted->character, noted->cut); },
                   [noted] { Keep(*noted->glyph, noted->picture); });
    return glyph;
  }
  Keep(glyph, letter.face->Rasterise(letter.character, cut));
  return glyph;
}

bool IsDark(Color color) { return std::max({color.r, color.g, color.b}) < 0.4F; }

}  // namespace

const Text::Fitting& Text::Fitted() const {
  const Setting setting{font, Font::Fallback(), fontSize, minShrink, wrap, GetRect().Size()};
  if (fitting && fitting->setting == setting && fitting->text == text) return *fitting;

  Fitting& fit = fitting.emplace(Fitting{text, setting, TextLayout::Of(text, font, kUnbounded)});
  fit.naturalWidth = fit.layout.Size().x;
  const Vec2 room = setting.room + kSlack;
  for (fit.size = fontSize;; --fit.size) {
    if (wrap) fit.layout = TextLayout::Of(text, font, room.x / fit.size);
    const Vec2 needed = fit.layout.Size() * fit.size;
    fit.overflows = needed.x > room.x || needed.y > room.y || fit.layout.splitsWord;
    if (!fit.overflows || fit.size - 1 < std::max(fontSize * minShrink, 1.F)) return fit;
  }
}

float Text::PreferredWidth() const { return Fitted().naturalWidth * fontSize; }

float Text::PreferredHeight() const {
  return TextLayout::Of(text, font, wrap ? (GetRect().Size().x + kSlack) / fontSize : kUnbounded).Size().y * fontSize;
}

void Text::FillMesh(UiMesh& mesh) const {
  mesh.SnapToPixels();
  if ((outline > 0 || shadow > 0) && !IsDark(color)) {
    mesh.SetColor(outlineColor.WithAlpha(outlineColor.a * color.a));
    AddLetters(mesh, outline, shadow);
  }
  mesh.SetColor(color);
  AddLetters(mesh, 0, 0);
}

void Text::AddLetters(UiMesh& mesh, float outlineWidth, float shadowDepth) const {
  const Fitting& fit = Fitted();
  const float pixels = mesh.Sharpness();
  const float em = fit.size * pixels;
  const float wholeEm = std::max(std::round(em), 1.F);
  const Typeface::Cut cut{static_cast<int>(wholeEm), wholeEm * outlineWidth,
                          static_cast<int>(std::lround(wholeEm * shadowDepth))};

  const Area area = GetRect().LocalArea();
  const Vec2 anchor = (area.min + area.Size() * alignment) * pixels;
  float baseline = anchor.y + (fit.layout.Size().y * (1 - alignment.y) - kBaseline) * em;
  for (const TextLayout::Line& line : fit.layout.lines) {
    for (const TextLayout::Letter& letter : line.letters) {
      const Glyph& glyph = GlyphOf(letter, cut);
      if (!glyph.made) continue;  // being made with the screen's new pictures
      const Vec2 pen = glm::round(Vec2(anchor.x + (letter.x - line.width * alignment.x) * em, baseline));
      mesh.SetTexture(glyph.region.texture);
      mesh.AddQuad({(pen + glyph.area.min) / pixels, (pen + glyph.area.max) / pixels}, glyph.region.uv);
    }
    baseline -= TextLayout::kLineHeight * em;
  }
}

}  // namespace ink

#include "platform/ui/text.h"

#include <map>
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
};

const Glyph& GlyphOf(const TextLayout::Letter& letter, const Typeface::Cut& cut) {
  auto& glyphs = PerRun<std::map<std::tuple<const Typeface*, char32_t, Typeface::Cut>, Glyph>>();
  const auto [entry, isNew] = glyphs.try_emplace({letter.face, letter.character, cut});
  if (isNew) {
    const auto [pixels, corner] = letter.face->Rasterise(letter.character, cut);
    const Area area{Vec2(corner.x, corner.y - pixels.size.y), Vec2(corner.x + pixels.size.x, corner.y)};
    if (!pixels.data.empty()) entry->second = {Atlas::Instance().Add(pixels), area};
  }
  return entry->second;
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
      const Vec2 pen = glm::round(Vec2(anchor.x + (letter.x - line.width * alignment.x) * em, baseline));
      mesh.SetTexture(glyph.region.texture);
      mesh.AddQuad({(pen + glyph.area.min) / pixels, (pen + glyph.area.max) / pixels}, glyph.region.uv);
    }
    baseline -= TextLayout::kLineHeight * em;
  }
}

}  // namespace ink

/*
 * Draws a list of flat triangles batch by batch over the bound target, with pixel positions
 * counted from its lower left corner. All vertices go up once; then each batch has its program,
 * texture, scissor and stencil set by Apply() before its own range is drawn. Batches share the
 * stencil buffer: some write marks there, later ones draw only inside or outside them. A separate
 * overload lays one target's picture over another with a single triangle.
 */
#include "platform/render/gl/flat_pass.h"

#include <GLES3/gl3.h>

#include <array>
#include <limits>

#include "platform/base/color.h"

namespace ink {
namespace {

// Turns pixels into clip space: on a target 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
uniform vec4 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 pixelUv;
out vec4 pixelColor;
void main() {
  gl_Position = vec4(position / screenSize.xy * 2.0 - 1.0, 0.0, 1.0);
  pixelUv = uv;
  pixelColor = color;
})";

// One source makes three programs. With MARK, a texel under half opacity is discarded, which also
// keeps it out of the stencil, so a mark takes the picture's shape and not its rectangle's.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 pixelUv;
in vec4 pixelColor;
out vec4 result;
void main() {
#ifdef PLAIN
  result = pixelColor;
#else
  vec4 texel = texture(picture, pixelUv);
#ifdef MARK
  if (texel.a < 0.5) discard;
#endif
  result = texel * pixelColor;
#endif
})";

}  // namespace

FlatPass::FlatPass(GpuTextures& textures, Renderer::Stats& stats)
    : textures(textures),
      stats(stats),
      colorProgram(kVertexShader, kFragmentShader),
      markProgram(kVertexShader, kFragmentShader, "#define MARK"),
      plainProgram(kVertexShader, kFragmentShader, "#define PLAIN"),
      mesh(sizeof(FlatVertex),
           {{2, offsetof(FlatVertex, position)}, {2, offsetof(FlatVertex, uv)}, {0, offsetof(FlatVertex, color)}}) {}

void FlatPass::Draw(const DrawList& list, IVec2 screenSize) {
  if (list.Batches().empty()) return;
  // The clear obeys the scissor test, which the closing Apply() of an earlier call has switched
  // off. Lists that use no stencil skip it.
  if (std::ranges::any_of(list.Batches(), [](const auto& batch) { return batch.style.stencil != Stencil::Ignore; })) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // Uniforms belong to a program, so each needs its own value, set while it is in use.
  for (const GpuProgram* program : {&markProgram, &colorProgram, &plainProgram}) {
    program->Use();
    program->Set("screenSize", Vec4(screenSize, 0, 0));
  }
  mesh.SetVertices(std::as_bytes(list.Vertices()));
  const PixelBox screen{{0, 0}, screenSize};
  std::optional<PixelBox> marked;  // where the marks since the clear may lie; the stencil is clear elsewhere
  for (const DrawList::Batch& batch : list.Batches()) {
    const PixelBox within = batch.style.clip ? PixelBox::Of(*batch.style.clip).Within(screen) : screen;
    if (batch.style.stencil == Stencil::Mark) {
      // Marks can't land outside the batch's clip, so the box is cut to it. Unmarking never
      // shrinks the box: it may be too large, which costs only speed, but must not be too small.
      const PixelBox reach = PixelBox::Around(list.Vertices().subspan(batch.first, batch.count)).Within(within);
      marked = marked ? marked->Joined(reach) : reach;
    }
    if (batch.style.stencil == Stencil::Outside) {
      DrawOutside(batch, within, marked);
      continue;
    }
    Apply(batch.style.stencil, batch.style.texture, batch.style.clip ? std::optional(within) : std::nullopt);
    DrawTriangles(batch.first, batch.count, stats);
  }
  // Leaves the scissor and stencil tests off and colour writes on for whatever draws next.
  Apply(Stencil::Ignore, nullptr, std::nullopt);
}

void FlatPass::DrawOutside(const DrawList::Batch& batch, const PixelBox& within, std::optional<PixelBox> marked) {
  // A cover outside a small mark is mostly far from it: there it needs no stencil, which a software rasteriser
  // would otherwise read for every pixel. The bands round the mark and the mark's box share out the pixels.
  const PixelBox hole = marked ? marked->Within(within) : PixelBox{};
  // With no marks inside the clip, every pixel there would pass the test anyway.
  if (hole.IsEmpty()) {
    Apply(Stencil::Ignore, batch.style.texture, within);
    DrawTriangles(batch.first, batch.count, stats);
    return;
  }
  Apply(Stencil::Outside, batch.style.texture, hole);
  DrawTriangles(batch.first, batch.count, stats);
  // For a clip of 0..100 both ways and a hole of 40..60, these are 100x40 below, 100x40 above and
  // 20 rows of 40 on each side. With the 20x20 hole they make 10000 pixels, each drawn once, so a
  // translucent cover is not blended twice.
  const std::array<PixelBox, 4> bands{{
      {within.min, {within.max.x, hole.min.y}},
      {{within.min.x, hole.max.y}, within.max},
      {{within.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
      {{hole.max.x, hole.min.y}, {within.max.x, hole.max.y}},
  }};
  for (const PixelBox& band : bands) {
    if (band.IsEmpty()) continue;
    Apply(Stencil::Ignore, batch.style.texture, band);
    DrawTriangles(batch.first, batch.count, stats);
  }
}

// The corners land at -1 and 3 in clip space, so one triangle covers the target and its uv runs
// from 0 to 1 across the visible part. The picture must have been made with 0 samples, or it has
// no texture to bind.
void FlatPass::Draw(const GpuTarget& picture) {
  const std::uint32_t white = kWhite.Packed();
  const std::array<FlatVertex, 3> cover{{{{0, 0}, {0, 0}, white}, {{2, 0}, {2, 0}, white}, {{0, 2}, {0, 2}, white}}};
  colorProgram.Use();
  colorProgram.Set("screenSize", Vec4(1));
  mesh.SetVertices(std::as_bytes(std::span(cover)));
  picture.BindTexture();
  DrawTriangles(0, 3, stats);
}

PixelBox PixelBox::Of(const Area& area) {
  // The limit keeps the values within an int's range. Edges at 10.4 and 20.6 become 10 and 21, and
  // an area turned inside out becomes empty.
  constexpr float kFarOff = 1e6F;
  const IVec2 min = glm::round(glm::clamp(area.min, 0.F, kFarOff));
  return {min, glm::max(IVec2(glm::round(glm::clamp(area.max, 0.F, kFarOff))), min)};
}

PixelBox PixelBox::Around(std::span<const FlatVertex> vertices) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const FlatVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // A pixel is covered when its centre is: a whole pixel more on each side leaves room for rounding.
  return {IVec2(glm::floor(low)) - 1, IVec2(glm::ceil(high)) + 1};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
  const IVec2 low = glm::max(min, other.min);
  // Boxes that don't meet give an empty box, not a negative size, which glScissor refuses: 0..10
  // within 20..30 gives 20..20.
  return {low, glm::max(glm::min(max, other.max), low)};
}

PixelBox PixelBox::Joined(const PixelBox& other) const {
  // An empty box still has corners, which would stretch the result if they were joined in.
  if (other.IsEmpty()) return *this;
  return IsEmpty() ? other : PixelBox{glm::min(min, other.min), glm::max(max, other.max)};
}

// Sets every piece of state that differs between batches, so none is inherited from the batch
// before.
void FlatPass::Apply(Stencil stencil, const Texture* texture, std::optional<PixelBox> scissor) {
  textures.Bind(texture);
  (scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
  if (scissor) {
    const IVec2 size = scissor->max - scissor->min;
    glScissor(scissor->min.x, scissor->min.y, size.x, size.y);
  }

  const bool marks = stencil == Stencil::Mark || stencil == Stencil::Unmark;
  const GLboolean paints = marks ? GL_FALSE : GL_TRUE;
  // Plain white would be sampled for every pixel only to be multiplied by 1.
  const GpuProgram& textured = marks ? markProgram : colorProgram;
  (texture != nullptr ? textured : plainProgram).Use();
  glColorMask(paints, paints, paints, paints);
  (stencil != Stencil::Ignore ? glEnable : glDisable)(GL_STENCIL_TEST);
  const bool marked = stencil == Stencil::Mark || stencil == Stencil::Inside;
  // Mark writes 1 and Unmark writes 0 wherever they draw; Inside passes where the stencil holds 1
  // and Outside where it holds 0, and both leave it as it is.
  glStencilFunc(marks ? GL_ALWAYS : GL_EQUAL, marked ? 1 : 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

}  // namespace ink

#include "platform/render/gl/flat_pass.h"

#include <GLES3/gl3.h>

#include <array>

#include "platform/base/color.h"

namespace ink {
namespace {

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

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 pixelUv;
in vec4 pixelColor;
out vec4 result;
void main() {
  vec4 texel = texture(picture, pixelUv);
#ifdef MARK
  if (texel.a < 0.5) discard;
#endif
  result = texel * pixelColor;
})";

}  // namespace

FlatPass::FlatPass(GpuTextures& textures, Renderer::Stats& stats)
    : textures(textures),
      stats(stats),
      colorProgram(kVertexShader, kFragmentShader),
      markProgram(kVertexShader, kFragmentShader, "#define MARK"),
      mesh(sizeof(FlatVertex),
           {{2, offsetof(FlatVertex, position)}, {2, offsetof(FlatVertex, uv)}, {0, offsetof(FlatVertex, color)}}) {}

void FlatPass::Draw(const DrawList& list, IVec2 screenSize) {
  if (list.Batches().empty()) return;
  if (std::ranges::any_of(list.Batches(), [](const auto& batch) { return batch.style.stencil != Stencil::Ignore; })) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  for (const GpuProgram* program : {&markProgram, &colorProgram}) {
    program->Use();
    program->Set("screenSize", Vec4(screenSize, 0, 0));
  }
  mesh.SetVertices(std::as_bytes(list.Vertices()));
  for (const DrawList::Batch& batch : list.Batches()) {
    Apply(batch.style);
    DrawTriangles(batch.first, batch.count, stats);
  }
  Apply({});
}

void FlatPass::Draw(const GpuTarget& picture) {
  const std::uint32_t white = kWhite.Packed();
  const std::array<FlatVertex, 3> cover{{{{0, 0}, {0, 0}, white}, {{2, 0}, {2, 0}, white}, {{0, 2}, {0, 2}, white}}};
  colorProgram.Use();
  colorProgram.Set("screenSize", Vec4(1));
  mesh.SetVertices(std::as_bytes(std::span(cover)));
  picture.BindTexture();
  DrawTriangles(0, 3, stats);
}

void FlatPass::Apply(const FlatStyle& style) {
  textures.Bind(style.texture);
  (style.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
  if (style.clip) {
    constexpr float kFarOff = 1e6F;
    const IVec2 min = glm::round(glm::clamp(style.clip->min, 0.F, kFarOff));
    const IVec2 size = glm::max(IVec2(glm::round(glm::clamp(style.clip->max, 0.F, kFarOff))) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
  }

  const bool marks = style.stencil == Stencil::Mark || style.stencil == Stencil::Unmark;
  const GLboolean paints = marks ? GL_FALSE : GL_TRUE;
  (marks ? markProgram : colorProgram).Use();
  glColorMask(paints, paints, paints, paints);
  (style.stencil != Stencil::Ignore ? glEnable : glDisable)(GL_STENCIL_TEST);
  const bool marked = style.stencil == Stencil::Mark || style.stencil == Stencil::Inside;
  glStencilFunc(marks ? GL_ALWAYS : GL_EQUAL, marked ? 1 : 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

}  // namespace ink

/*
 * Draws a world list in a fixed order, solid things first and blended ones after. The tints and
 * matrices of all model copies go into one float texture, which stays on unit 1 while the models
 * are drawn instanced, batch by batch. Shadows and quads are loose triangles, uploaded anew for
 * each draw through one shared mesh. Depth, blending, culling and stencil are switched around
 * these steps, so their order matters.
 */
#include "platform/render/gl/world_pass.h"

#include <GLES3/gl3.h>

namespace ink {
namespace {

// The shader masks with 1023 and shifts by 10, so a new width needs both changed. Texel 2050 lies
// in column 2 of row 2.
constexpr int kCopiesWidth = 1024;  // texels; Fetch() in the shader counts on it

// The light is Lighting::On().
constexpr std::string_view kModelVertexShader = R"(
uniform highp sampler2D copies;
uniform int firstTexel;
uniform int stride;
uniform mat4 viewProjection;
uniform vec4 toSun, sun, sky, bounce, hazePlane, paintScale;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float piece;
out vec4 pixelColor;
out float pixelHaze;
#ifdef PAINTED
out vec2 paintUv;
#endif
vec4 Fetch(int texel) { return texelFetch(copies, ivec2(texel & 1023, texel >> 10), 0); }
void main() {
  int copy = firstTexel + gl_InstanceID * stride;
  int row = copy + 1 + 3 * int(piece);
  mat3x4 place = mat3x4(Fetch(row), Fetch(row + 1), Fetch(row + 2));
  vec4 world = vec4(vec4(position, 1.0) * place, 1.0);
  gl_Position = viewProjection * world;

  vec3 facing = vec4(normal, 0.0) * place;
  float size = length(facing);
  facing /= max(size, 1e-9);
  vec3 light = mix(bounce.rgb, sky.rgb, facing.y * 0.5 + 0.5) + sun.rgb * max(dot(facing, toSun.xyz), 0.0);
  vec4 tint = Fetch(copy);
  pixelColor = color * vec4(tint.rgb * (size > 0.0 ? light : vec3(1.0)), 1.0) * tint.a;
  pixelHaze = dot(hazePlane, world);
#ifdef PAINTED
  // The paint's rows run down from its far edge, as a picture's do, so a point's texel is (u w, h - v h).
  paintUv = vec2(position.x, -position.z) * paintScale.xy + 0.5;
#endif
})";

// Colours are already multiplied by their alpha, so the haze is too before it is mixed in. The
// paint's alpha draws the colour towards white, and haze falls over the result.
constexpr std::string_view kModelFragmentShader = R"(
uniform vec4 haze;
in vec4 pixelColor;
in float pixelHaze;
#ifdef PAINTED
uniform sampler2D paint;
in vec2 paintUv;
#endif
out vec4 result;
void main() {
  vec3 color = pixelColor.rgb;
#ifdef PAINTED
  color = mix(color, vec3(1.0), texture(paint, paintUv).a);
#endif
  result = vec4(mix(color, haze.rgb * pixelColor.a, clamp(pixelHaze, 0.0, 1.0) * haze.a), pixelColor.a);
})";

// A flat colour isn't blended between corners: the whole triangle takes that of its last vertex.
constexpr std::string_view kLooseVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 pixelUv;
flat out vec4 pixelColor;
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  pixelUv = uv;
  pixelColor = color;
})";

constexpr std::string_view kLooseFragmentShader = R"(
uniform sampler2D picture;
in vec2 pixelUv;
flat in vec4 pixelColor;
out vec4 result;
void main() {
#ifdef PLAIN
  result = pixelColor;
#else
  result = texture(picture, pixelUv) * pixelColor;
#endif
})";

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

void SetScene(const GpuProgram& program, const WorldList& list) {
  const Lighting& lighting = list.lighting;
  program.Use();
  // Unit 1 holds the copies, which leaves unit 0, a sampler's default, to the paint.
  program.Set("copies", 1);
  program.Set("viewProjection", list.viewProjection);
  program.Set("toSun", Vec4(Direction(lighting.toSun), 0));
  program.Set("sun", Channels(lighting.sun));
  program.Set("sky", Channels(lighting.sky));
  program.Set("bounce", Channels(lighting.bounce));
  program.Set("haze", Channels(lighting.haze));
  // The dot product with a world point gives its depth past the haze's start as a share of the
  // haze's length. From 145 to 230, a point 187.5 ahead gives 42.5 / 85 = 0.5. The lower limit of
  // 1 avoids a division by 0.
  program.Set("hazePlane", Vec4(list.forward, -glm::dot(list.forward, list.eye) - lighting.hazeStart) /
                               std::max(lighting.hazeEnd - lighting.hazeStart, 1.F));
}

}  // namespace

// The piece number picks a vertex's matrix within its copy. A vertex with a zero normal is left
// unlit, as the shader then multiplies its colour by 1.
WorldPass::ModelMesh::ModelMesh(const Model& model)
    : GpuMesh(sizeof(Model::Vertex), {{3, offsetof(Model::Vertex, position)},
                                      {3, offsetof(Model::Vertex, normal)},
                                      {0, offsetof(Model::Vertex, color)},
                                      {1, offsetof(Model::Vertex, piece)}}) {
  SetVertices(std::as_bytes(std::span(model.vertices)));
  // Solid indices come first and translucent ones after; DrawModels() finds its part by that
  // order.
  std::vector<std::uint32_t> all = model.solid;
  all.insert(all.end(), model.translucent.begin(), model.translucent.end());
  SetIndices(all);
}

WorldPass::WorldPass(GpuTextures& textures, Renderer::Stats& stats)
    : textures(textures),
      stats(stats),
      modelProgram(kModelVertexShader, kModelFragmentShader),
      paintedProgram(kModelVertexShader, kModelFragmentShader, "#define PAINTED"),
      looseProgram(kLooseVertexShader, kLooseFragmentShader),
      plainProgram(kLooseVertexShader, kLooseFragmentShader, "#define PLAIN"),
      looseMesh(
          sizeof(WorldVertex),
          {{3, offsetof(WorldVertex, position)}, {2, offsetof(WorldVertex, uv)}, {0, offsetof(WorldVertex, color)}}) {}

void WorldPass::Draw(const WorldList& list) {
  // Has to come before both rounds of models, which read this texture.
  UploadCopies(list);
  SetScene(modelProgram, list);
  SetScene(paintedProgram, list);
  for (const GpuProgram* program : {&looseProgram, &plainProgram}) {
    program->Use();
    program->Set("viewProjection", list.viewProjection);
  }

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  DrawModels(list, false);
  // What blends is still hidden by solid models, but writes no depth, so it can't hide other
  // blended things behind it.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawShadows(list);
  DrawQuads(list, WorldList::Level::Ground);
  DrawModels(list, true);
  DrawQuads(list, WorldList::Level::Air);
  // Depth writes must be on again, since a later clear of the depth buffer obeys this mask too.
  // Blending is left on.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

// Each copy is a tint texel followed by three texels for each piece's matrix. With a stride of 7,
// piece 1 of copy 1 starts at 7 + 1 + 3 = 11 texels past the batch's first.
void WorldPass::UploadCopies(const WorldList& list) {
  copies.clear();
  for (const auto& batch : list.models) copies.insert(copies.end(), batch.copies.begin(), batch.copies.end());
  // One row more than the full ones, so even an empty list gives a valid texture; the resize pads
  // the last row, as GL reads whole rows.
  const std::size_t rows = copies.size() / kCopiesWidth + 1;
  copies.resize(rows * kCopiesWidth);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, copiesTexture.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kCopiesWidth, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT,
               copies.data());
  // ES can't filter 32-bit float textures, so with smoothing the texture would count as
  // incomplete.
  SetTextureFilter(false);
  glActiveTexture(GL_TEXTURE0);
}

void WorldPass::DrawModels(const WorldList& list, bool translucent) {
  glEnable(GL_CULL_FACE);
  int nextTexel = 0;
  for (const WorldList::ModelBatch& batch : list.models) {
    const int firstTexel = nextTexel;
    const int texels = static_cast<int>(batch.copies.size());
    // Counted before a batch can be skipped, since its texels lie in the texture either way. The
    // batches must be walked in the order of UploadCopies().
    nextTexel += texels;
    const Model& model = *batch.model;
    const int indexCount = static_cast<int>((translucent ? model.translucent : model.solid).size());
    if (indexCount == 0) continue;

    const GpuProgram& program = batch.paint != nullptr ? paintedProgram : modelProgram;
    program.Use();
    program.Set("firstTexel", firstTexel);
    program.Set("stride", batch.Stride());
    if (batch.paint != nullptr) {
      // With an extent of 4, x = 1 lands at 1 / 4 + 0.5 = 0.75 of the paint's width.
      program.Set("paintScale", Vec4(1 / batch.paintExtent));
      textures.Bind(batch.paint);
    }
    meshes.For(batch.model).Bind();
    // In bytes: after 300 solid indices the translucent ones start at 1200.
    const std::size_t offset = translucent ? model.solid.size() * sizeof(std::uint32_t) : 0;
    const int copyCount = texels / batch.Stride();
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(offset),  // NOLINT(performance-no-int-to-ptr)
                            copyCount);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * copyCount;
  }
  // Loose triangles are drawn next and show from both sides.
  glDisable(GL_CULL_FACE);
}

void WorldPass::DrawShadows(const WorldList& list) {
  if (list.shadows.empty()) return;
  glEnable(GL_STENCIL_TEST);
  // A pixel takes a shadow only while its stencil is 0, and the shadow raises it to 1, so
  // overlapping shadows darken it once. The stencil must be 0 beforehand.
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  DrawLoose(nullptr, list.shadows);
  glDisable(GL_STENCIL_TEST);
}

void WorldPass::DrawQuads(const WorldList& list, WorldList::Level level) {
  for (const auto& batch : list.quads[static_cast<std::size_t>(level)]) DrawLoose(batch.texture, batch.vertices);
}

void WorldPass::DrawLoose(const Texture* texture, std::span<const WorldVertex> vertices) {
  // Plain white would be sampled for every pixel only to be multiplied by 1.
  (texture != nullptr ? looseProgram : plainProgram).Use();
  textures.Bind(texture);
  // Replaces the last batch's vertices, so each batch is drawn straight after its upload.
  looseMesh.SetVertices(std::as_bytes(vertices));
  DrawTriangles(0, static_cast<int>(vertices.size()), stats);
}

}  // namespace ink

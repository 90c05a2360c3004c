#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <optional>
#include <vector>

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/world_pass.h"
#include "platform/render/screen_cover.h"

namespace ink {
namespace {

constexpr int kSamples = 4;  // every GL ES 3 has as many

void Clear(std::optional<Color> color) {
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// The target, made anew whenever the screen's size has changed.
const GpuTarget& ScreenSized(std::optional<GpuTarget>& target, int samples = 0) {
  const IVec2 size = Screen::Instance().size;
  if (!target || target->Size() != size) target.emplace(size, samples);
  return *target;
}

}  // namespace

// Between passes, blending is on for premultiplied colours and every test is off.
struct Renderer::Gpu {
  void Draw(std::span<Camera* const> cameras);
  void DrawWorld(const WorldList& world, std::optional<Color> background);

  Stats stats;
  GpuTextures textures;
  WorldPass worldPass{textures, stats};
  FlatPass flatPass{textures, stats};
  std::optional<GpuTarget> picture;
  std::optional<GpuTarget> multisampled;
  std::optional<GpuTarget> layer;
  std::map<int, WorldList> worlds;  ///< by the cameras' order, so that each keeps its batches
  std::vector<DrawList> overlays;   ///< by the cameras' place in the frame
  ScreenCover cover;
};

void Renderer::Gpu::Draw(std::span<Camera* const> cameras) {
  stats = {};
  textures.DropOrphans();
  worldPass.DropOrphans();
  ScreenSized(picture).Bind();
  // The overlays are made first, so that the cameras beneath one that hides the whole screen are not drawn at all.
  if (overlays.size() < cameras.size()) overlays.resize(cameras.size());
  std::optional<std::size_t> hiding;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    overlays[i].Clear();
    cameras[i]->onOverlay.Emit(overlays[i]);
    if (cover.Hides(overlays[i], picture->Size())) hiding = i;
  }
  if (cameras.empty() || !cameras.front()->background || hiding) Clear(kBlack);
  for (std::size_t i = hiding.value_or(0); i < cameras.size(); ++i) {
    if (i != hiding) {
      WorldList& world = worlds[cameras[i]->order];
      world.Gather(*cameras[i]);
      DrawWorld(world, cameras[i]->background);
    }
    flatPass.Draw(overlays[i], picture->Size());
  }
}

void Renderer::Gpu::DrawWorld(const WorldList& world, std::optional<Color> background) {
  if (background) background->a = 1;
  if (world.IsEmpty()) {
    if (background) Clear(background);
    return;
  }
  if (!Screen::Instance().antiAliasing) {
    Clear(background);
    worldPass.Draw(world);
    return;
  }
  // Only the world is multisampled: the interface has soft edges of its own, and covers many pixels.
  ScreenSized(multisampled, kSamples).Bind();
  Clear(background.value_or(kClear));
  worldPass.Draw(world);
  multisampled->CopyTo(background ? &*picture : &ScreenSized(layer));
  picture->Bind();
  if (!background) flatPass.Draw(*layer);
}

Renderer* Renderer::Current() { return PerRun<Ref<Renderer>>().Get(); }

Renderer::Renderer() : gpu(std::make_unique<Gpu>()) {
  PerRun<Ref<Renderer>>() = this;
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu->Draw({});
}

Renderer::~Renderer() = default;

void Renderer::Draw() { gpu->Draw(Camera::All()); }

Renderer::Stats Renderer::LastStats() const { return gpu->stats; }

void Renderer::Upload(const Texture& texture) { gpu->textures.Bind(&texture); }

void Renderer::Finish() { glFinish(); }

Pixels Renderer::Read() {
  gpu->picture->Bind();
  Pixels pixels = Pixels::Blank(gpu->picture->Size());
  const auto [width, height] = std::pair(pixels.size.x, pixels.size.y);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + width, &pixels.At(0, height - 1 - y));
  }
  return pixels;
}

Pixels Renderer::CaptureMainCamera() {
  Camera* main = Camera::Main();
  gpu->Draw({&main, main != nullptr ? 1U : 0U});
  return Read();
}

void Renderer::CopyToSurface(IVec2 surfaceSize) {
  const IVec2 margin = surfaceSize - gpu->picture->Size();
  if (margin != IVec2(0)) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(kBlack);
  }
  gpu->picture->CopyTo(nullptr, margin / 2);
}

}  // namespace ink

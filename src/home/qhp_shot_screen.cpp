/*
 * Captures a frame in a routine and saves it as a PNG named after the clock. The routine waits for
 * the end of the frame before it reads the renderer, and gives up quietly when there is no
 * renderer or no data folder.
 */
#include "home/qhp_shot_screen.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"

namespace ink {

std::string QHPShotScreen::ShotPath(const std::string& dataFolder, double seconds) {
  if (dataFolder.empty()) return {};
  std::filesystem::path folder(dataFolder);
  // "save/" names the same folder as "save".
  if (!folder.has_filename()) folder = folder.parent_path();
  const std::string name = fmt::format("{:.3f}.png", seconds);
  // Both "data/save" and "data/save/" at 12.5 seconds give "data/12.500.png". Shots within the
  // same millisecond share a name.
  return (folder.parent_path() / name).string();
}

Routine QHPShotScreen::Capture(bool withUi) {
  co_await EndOfFrame{};
  Renderer* renderer = Renderer::Current();
  if (renderer == nullptr) co_return;
  Pixels picture;
  if (withUi) {
    // The next picture drawn holds this frame with its interface.
    co_await EndOfFrame{};
    picture = renderer->Read();
  } else {
    picture = renderer->CaptureMainCamera();
  }
  const Device& device = Device::Instance();
  const std::string path = ShotPath(device.dataFolder, device.universalSeconds());
  if (path.empty()) co_return;
  // A failed write leaves no log line.
  if (Device::WriteFile(path, EncodePng(picture))) Log::Info(fmt::format("screenshot {}", path));
}

}  // namespace ink

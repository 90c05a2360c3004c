#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/math.h"

namespace ink {

class Engine;
class Renderer;

/// The game's window and its OpenGL ES 3 context. Without a display or such a context, making one fails.
class Window {
 public:
  struct Options {
    std::string title;
    /// Without one, an upright window that fits the desktop.
    std::optional<IVec2> size;
    /// Only a context to draw with, which needs no display.
    bool offScreen = false;
  };

  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Passes on what the player did: to Input, to the screen's size, to the engine's focus and to Device::Quit().
  void PumpEvents(Engine& engine);
  /// Sleeps until a drawing is due at the screen's target frame rate, and answers how many frames to step before it.
  /// Time lost beyond a few frames passes as real time only.
  int AwaitFrames();
  /// Shows the renderer's last picture.
  void Present(Renderer& renderer);

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

}  // namespace ink

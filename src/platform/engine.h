#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"
#include "platform/host/screen.h"

namespace ink {

/// One run of the game: it steps the frames, and everything run-wide is dropped with it. One exists at a time.
///
/// As made it has no window, makes no sound and keeps its save in memory; whoever makes it attaches the back ends.
class Engine {
 public:
  struct Options {
    std::string assetFolder;
    std::uint64_t seed = 0;
    IVec2 screenSize = Screen::kDesignSize;
  };

  explicit Engine(const Options& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame of 1/60 s, all but its drawing.
  void Step();
  void SetFocus(bool focused);
  /// Ends the run in good order: what is unsaved is saved.
  void Quit();

 private:
  void StepGame();

  double physicsTime = 0;
  bool hasFocus = true;
};

}  // namespace ink

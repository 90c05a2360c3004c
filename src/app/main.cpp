/*
 * Runs the game in a window: the options are read, the game, window, renderer and sound device are
 * set up, and a loop steps and draws until the device reports that it is quitting. A
 * std::exception on the way ends in a message on stderr and status 1.
 */
#include <fmt/core.h>

#include <random>

#include "app/game.h"
#include "platform/audio/mixer.h"
#include "platform/host/device.h"
#include "platform/host/real_device.h"
#include "platform/host/window.h"
#include "platform/render/renderer.h"

namespace ink {
namespace {

void Play(LaunchOptions options) {
  // Game opens no save for an empty folder, so the player's own is filled in first.
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder("inkfront");
  Game game(options, std::random_device()());
  UseRealDevice();
  Window window({.title = "Inkfront", .size = options.size});
  Renderer renderer;
  Mixer::Instance().OpenDevice();

  while (!Device::Instance().IsQuitting()) {
    const int frames = window.AwaitFrames();
    window.PumpEvents(game);
    // When 3 frames are due, the game steps three times and is drawn once.
    for (int i = 0; i < frames; ++i) game.Step();
    renderer.Draw();
    window.Present(renderer);
  }
  game.Quit();
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  try {
    ink::LaunchOptions options;
    if (const auto status = ink::ParseOptions(argc, argv, "Inkfront: draw your army and hold the line.", options)) {
      return *status;
    }
    ink::Play(std::move(options));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "inkfront: {}\n", failure.what());
    return 1;
  }
}

#pragma once

#include "app/options.h"
#include "platform/engine.h"

namespace ink {

class LocalPublisher;

/// The whole game on an engine, with its save open and its first scene due at the first frame. The window, the
/// renderer and the sound device are its host's to add.
class Game : public Engine {
 public:
  Game(const LaunchOptions& options, std::uint64_t seed);

  LocalPublisher& GetPublisher() const { return *publisher; }

 private:
  LocalPublisher* publisher = nullptr;
};

}  // namespace ink

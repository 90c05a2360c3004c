#pragma once

#include <cstdint>

#include "platform/base/per_run.h"

namespace ink {

/// The three clocks, in seconds since start-up: game time follows the time scale, unscaled time counts frames, and
/// real time also runs while no frame does.
class Time {
 public:
  static constexpr float kFrame = 1.F / 60;
  static constexpr float kPhysicsStep = 0.02F;
  /// A wait of a whole number of frames must not take one more through rounding.
  static constexpr float kTolerance = 1e-5F;

  /// The game time that this frame covers: 0 while the game is frozen.
  static float Delta() { return State().delta; }
  static double Now() { return State().game; }
  static double Unscaled() { return State().unscaled; }
  static double Real() { return State().real; }
  static std::int64_t FrameCount() { return State().frames; }

  static float Scale() { return State().scale; }
  /// Counts from the next frame on.
  static void SetScale(float scale) { State().scale = scale; }

  /// While suspended (beneath a video, say), a frame serves input and the save, and only real time passes.
  static bool IsSuspended() { return State().suspended; }
  static void SetSuspended(bool suspended) { State().suspended = suspended; }

  /// Moves the clocks on by one frame.
  static void Advance();
  /// Lets real time pass without a frame.
  static void Skip(double seconds) { State().real += seconds; }

 private:
  struct Clocks {
    double game = 0;
    double unscaled = 0;
    double real = 0;
    std::int64_t frames = 0;
    float delta = 0;
    float scale = 1;
    bool suspended = false;
  };
  static Clocks& State() { return PerRun<Clocks>(); }
};

}  // namespace ink

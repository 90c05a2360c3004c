#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/random.h"

namespace ink {

class Driver;

/// Whether a saved value counts something the player has, such as coins, gems or crates, which is never below 0.
bool IsBalance(std::string_view key);

/// Presses about the game at random, as a child let loose on the phone would: mostly the controls on screen, some
/// of them twice in a row, and taps anywhere, strokes, the back key, pauses and changes of what videos do. It draws
/// from a generator of its own, so the game's rules see the same seed as without it.
class Monkey {
 public:
  struct Result {
    int actions = 0;
    int presses = 0;  ///< of controls
    int strokes = 0;
    int fights = 0;  ///< started while it played
  };

  Monkey(Driver& driver, std::uint64_t seed);

  /// Fails as soon as a balance or a count is below 0, or when for a minute nothing was left that a player could press.
  Result Play(int actions);

 private:
  void Act(Result& result);
  /// Counts the time in which nothing can be pressed, and fails when it grows too long.
  void WatchForDeadEnd(bool somethingPressable);
  static void CheckBalances(int done);

  Driver& driver;
  Random random;
  float stuckSeconds = 0;
};

}  // namespace ink

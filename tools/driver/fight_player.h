#pragma once

#include "platform/base/math.h"

namespace ink {

class Driver;

/// Plays the running fight by touch as a fair player would: it watches the nearest threat and, whenever the ink allows,
/// draws a line of troops across its way to the headquarters, taking the deck's cards in turn.
class FightPlayer {
 public:
  struct Result {
    bool over = false;  ///< a result screen is up
    bool won = false;
    float seconds = 0;  ///< of game time, from the call to the result screen or to the stop
  };

  explicit FightPlayer(Driver& driver) : driver(driver) {}

  /// Fails when no result screen is up within `patience` seconds.
  Result Play(float patience = 600);
  /// Plays for about `seconds` of game time (a stroke that has begun is finished), and stops early at a result screen.
  Result PlayFor(float seconds);

 private:
  /// Draws one stroke if there is a threat and ink for enough troops; true if it drew.
  bool Stroke();
  /// Ends at a result screen, or after `limit` seconds when `failLate` is false.
  Result Run(float limit, bool failLate);
  void TakeNextCard();

  Driver& driver;
  int nextCard = 0;
};

}  // namespace ink

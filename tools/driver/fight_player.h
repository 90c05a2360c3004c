#pragma once

#include "platform/base/math.h"

namespace ink {

class Driver;

/// Plays the running fight by touch as a fair player would: it watches the nearest threat and, whenever the ink allows,
/// draws a line of troops across its way to the headquarters, taking the deck's cards in turn.
class FightPlayer {
 public:
  struct Result {
    bool won = false;
    float seconds = 0;  ///< of game time, from the call to the result screen
  };

  explicit FightPlayer(Driver& driver) : driver(driver) {}

  /// Fails when no result screen is up within `patience` seconds.
  Result Play(float patience = 600);

 private:
  /// Draws one stroke if there is a threat and ink for enough troops; true if it drew.
  bool Stroke();
  void TakeNextCard();

  Driver& driver;
  int nextCard = 0;
};

}  // namespace ink

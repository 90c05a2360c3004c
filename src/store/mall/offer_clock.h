#pragma once

#include <string_view>

#include "platform/host/local_time.h"

namespace ink {

/// When the store's four card offers are drawn anew: at 00:00 and at 12:00 of the device's clock, and after a whole
/// day away.
class OfferClock {
 public:
  static constexpr int kNoon = 12;

  /// Whether offers last drawn at the time written in `last` are due at `now`. Nothing written, or a text that cannot
  /// be read, is due. A clock set back has no whole day between; only a change of half decides then.
  static bool Due(std::string_view last, LocalTime now);

  /// The time left to the next refresh, as the page words it: whole hours and minutes rounded up, where 59 rounded
  /// minutes make the next hour.
  struct Left {
    int hours = 0;
    int minutes = 0;
  };
  static Left TimeLeft(LocalTime now);
};

}  // namespace ink

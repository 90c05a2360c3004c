/*
 * Splits the day at noon, to tell whether a saved draw time is stale and how long the present half
 * still lasts.
 */
#include "store/mall/offer_clock.h"

#include <optional>

namespace ink {

bool OfferClock::Due(std::string_view last, LocalTime now) {
  if (last.empty()) return true;
  const std::optional<LocalTime> before = LocalTime::Parse(last);
  if (!before) return true;
  const bool wasMorning = before->Hour() < kNoon;
  const bool isMorning = now.Hour() < kNoon;
  // Whole days of a span, as a clock set back counts none.
  const bool wholeDay = now - *before >= LocalTime::kDay;
  // From 13:00 to 14:00 the next day the half is the same, but 25 hours have passed.
  return wasMorning != isMorning || wholeDay;
}

OfferClock::Left OfferClock::TimeLeft(LocalTime now) {
  const LocalTime midnight = now.Midnight();
  const LocalTime next = now.Hour() < kNoon ? midnight + kNoon * LocalTime::kHour : midnight + LocalTime::kDay;
  const std::int64_t left = next - now;
  const int hours = static_cast<int>(left / LocalTime::kHour);
  const int minutes = static_cast<int>(left % LocalTime::kHour / LocalTime::kMinute);
  constexpr int kLastMinute = 59;
  // At 10:00:30, 1:59:30 is left, which becomes {2, 0}.
  if (minutes == kLastMinute) return {hours + 1, 0};
  return {hours, minutes + 1};
}

}  // namespace ink

/*
 * Checks with fixed times when offers are due and how long the current half of the day still
 * lasts.
 */
#include "store/mall/offer_clock.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

// The text must be a readable time, as the result is dereferenced at once.
LocalTime At(const char* text) { return *LocalTime::Parse(text); }

// Halves begin at 00:00 and 12:00. From 13:00 to 12:00 the next day is 23 hours, afternoon to
// afternoon, so nothing is due, while 24 hours are enough within the same half.
TEST(OfferClock, OffersAreDueAtEachHalfOfTheDayAndAfterAWholeDay) {
  const struct {
    const char* name;
    const char* last;
    const char* now;
    bool due;
  } cases[] = {
      {"never drawn", "", "2026-03-05T10:00:00", true},
      {"a time that cannot be read", "yesterday at ten", "2026-03-05T10:00:00", true},
      {"into the afternoon", "2026-03-05T11:59:00", "2026-03-05T12:00:00", true},
      {"within the morning", "2026-03-05T00:10:00", "2026-03-05T11:50:00", false},
      {"into the next morning", "2026-03-05T23:00:00", "2026-03-06T00:00:00", true},
      {"the same half, 23 hours on", "2026-03-05T13:00:00", "2026-03-06T12:00:00", false},
      {"a whole day on", "2026-03-05T10:00:00", "2026-03-06T10:00:00", true},
      {"the clock set back within a half", "2026-03-05T15:00:00", "2026-03-05T13:00:00", false},
      {"the clock set back days, within a half", "2026-03-09T15:00:00", "2026-03-05T13:00:00", false},
      {"the clock set back across noon", "2026-03-05T13:00:00", "2026-03-05T11:00:00", true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(OfferClock::Due(each.last, At(each.now)), each.due) << each.name;
  }
}

// A rounded-up minute carries into the hour: 3 h 59 min 30 s becomes 4 h 0 min. One second before
// noon still reads one minute.
TEST(OfferClock, TheTimeLeftCountsWholeHoursAndRoundsTheMinutesUp) {
  const struct {
    const char* now;
    int hours, minutes;
  } cases[] = {
      {"2026-03-05T08:00:30", 4, 0},   // 3 h 59 min 30 s to noon
      {"2026-03-05T08:40:00", 3, 21},  // 3 h 20 min
      {"2026-03-05T20:40:00", 3, 21},  // to midnight
      {"2026-03-05T11:59:59", 0, 1},
  };
  for (const auto& each : cases) {
    const OfferClock::Left left = OfferClock::TimeLeft(At(each.now));
    EXPECT_EQ(left.hours, each.hours) << each.now;
    EXPECT_EQ(left.minutes, each.minutes) << each.now;
  }
}

}  // namespace
}  // namespace ink

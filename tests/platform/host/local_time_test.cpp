/*
 * Round-trips timestamps between text and seconds counted from the start of 1970, across a leap
 * day and below zero.
 */
#include "platform/host/local_time.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(LocalTimeTest, ReadsWhatItWritesAndNothingElse) {
  const LocalTime leapDay = LocalTime::Parse("2024-02-29T23:59:59").value();
  EXPECT_EQ(leapDay.seconds, 1709251199);
  EXPECT_EQ((leapDay + 1).ToString(), "2024-03-01T00:00:00");
  EXPECT_EQ(LocalTime{-1}.ToString(), "1969-12-31T23:59:59");
  // Parsing is strict: a date that doesn't exist, hour 24, a space for the T or a trailing Z gives
  // no value.
  for (const char* text :
       {"", "2023-02-29T10:00:00", "2024-01-01T24:00:00", "2024-01-01 10:00:00", "2024-01-01T10:00:00Z"}) {
    EXPECT_FALSE(LocalTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace ink

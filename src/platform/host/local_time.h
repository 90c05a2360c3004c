#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// A reading of the device's wall clock, counted as if its time zone were universal time.
struct LocalTime {
  static constexpr std::int64_t kMinute = 60;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  std::int64_t seconds = 0;  ///< since 1970-01-01 00:00

  /// Reads "2026-03-05T10:00:00".
  static std::optional<LocalTime> Parse(std::string_view text);
  /// "2026-03-05T10:00:00" and "2026-03-05".
  std::string ToString() const;
  std::string DateString() const;

  int DayOfMonth() const;
  int Hour() const { return static_cast<int>((seconds - Midnight().seconds) / kHour); }
  /// The start of this day.
  LocalTime Midnight() const { return {seconds - (seconds % kDay + kDay) % kDay}; }

  LocalTime operator+(std::int64_t later) const { return {seconds + later}; }
  std::int64_t operator-(LocalTime earlier) const { return seconds - earlier.seconds; }
  bool operator==(const LocalTime&) const = default;
  bool operator<(LocalTime other) const { return seconds < other.seconds; }
};

}  // namespace ink

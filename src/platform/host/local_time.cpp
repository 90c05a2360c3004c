/*
 * Converts between text such as "2026-03-05T10:00:00" and a count of seconds, with the calendar
 * arithmetic left to std::chrono.
 */
#include "platform/host/local_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace ink {
namespace {

// Midnight() rounds down, so the division is exact before 1970 too: seconds = -1 has its midnight
// at -86400, which gives day -1, 1969-12-31.
std::chrono::year_month_day DateOf(LocalTime time) {
  return std::chrono::sys_days(std::chrono::days(time.Midnight().seconds / LocalTime::kDay));
}

}  // namespace

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  const auto fits = [](char letter, char shape) {
    return shape == '0' ? letter >= '0' && letter <= '9' : letter == shape;
  };
  // The four-iterator std::equal also compares lengths, so shorter or longer text fails here.
  // After it, field() reads digits only and needs no error check.
  if (!std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) return std::nullopt;
  const auto field = [text](std::size_t start, std::size_t length = 2) {
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  const std::chrono::year_month_day date = std::chrono::year(field(0, 4)) / field(5) / field(8);
  const int hour = field(11);
  const int minute = field(14);
  const int second = field(17);
  // The shape admits any digits, so ranges are checked here; date.ok() turns down days such as
  // 2026-02-30.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return LocalTime{std::chrono::sys_days(date).time_since_epoch().count() * kDay + hour * kHour + minute * kMinute +
                   second};
}

std::string LocalTime::ToString() const {
  const std::int64_t today = *this - Midnight();
  // At 10:05:07 today is 36307; 36307 % 3600 = 307, which gives minute 5 and second 7.
  return fmt::format("{}T{:02}:{:02}:{:02}", DateString(), Hour(), today % kHour / kMinute, today % kMinute);
}

std::string LocalTime::DateString() const {
  const auto date = DateOf(*this);
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     DayOfMonth());
}

int LocalTime::DayOfMonth() const { return static_cast<int>(static_cast<unsigned>(DateOf(*this).day())); }

}  // namespace ink

/*
 * Sets up the simulated machine, with a running clock and an address opener that does nothing, and
 * offers simple file access.
 */
#include "platform/host/device.h"

#include <fmt/core.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace ink {

Device::Device() : openAddress([](const std::string&) {}) {
  constexpr LocalTime kAnyMorning{1772704800};  // 2026-03-05T10:00:00
  SimulateClock(kAnyMorning);
}

void Device::SimulateClock(LocalTime now) {
  universalSeconds = [now, start = Time::Real()] { return static_cast<double>(now.seconds) + (Time::Real() - start); };
  // Holds a copy of the function above, so replacing `universalSeconds` later does not change the
  // wall clock.
  localTime = [seconds = universalSeconds] { return LocalTime{static_cast<std::int64_t>(std::floor(seconds()))}; };
}

bool Device::FileExists(const std::string& path) {
  // With an error code, a path that cannot be examined answers false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool Device::WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes what is buffered, so a late write error still shows in the check below.
  file.close();
  if (!file) Log::Error(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
  return file.good();
}

}  // namespace ink

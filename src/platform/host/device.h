#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/per_run.h"
#include "platform/host/local_time.h"

namespace ink {

enum class OperatingSystem { Linux, Android, Ios };

/// What the game asks of the machine it runs on. As made, it is a simulated machine; a real host puts in the real
/// clock, memory and browser.
class Device {
 public:
  static Device& Instance() { return PerRun<Device>(); }
  Device();

  OperatingSystem system = OperatingSystem::Linux;
  int memoryMb = 8192;
  /// Where the game may keep files. Empty: it has no such place, and nothing outlasts the run.
  std::string dataFolder;

  /// The wall clock, and the seconds since 1970 in universal time.
  std::function<LocalTime()> localTime;
  std::function<double()> universalSeconds;
  /// Opens an address in the player's browser.
  std::function<void(const std::string& address)> openAddress;

  /// Makes the wall clock read `now` and run on with real time.
  void SimulateClock(LocalTime now);

  static bool FileExists(const std::string& path);
  /// Logs the reason and answers false when it fails.
  static bool WriteFile(const std::string& path, std::string_view bytes);

  /// Asks the host to end the run after this frame.
  void Quit() { quitting = true; }
  bool IsQuitting() const { return quitting; }

 private:
  bool quitting = false;
};

}  // namespace ink

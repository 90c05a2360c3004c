#pragma once

#include <functional>
#include <string_view>

namespace ink {

enum class LogLevel { Info, Warning, Error };

/// The run's log. Lines go to standard error and to every listener.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  /// The listener stays for the rest of the run.
  static void Listen(Listener listener);
  static void PrintToConsole(bool print);
};

}  // namespace ink

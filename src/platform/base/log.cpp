/*
 * Sends each line to standard error, unless that is switched off, and then to the listeners in the
 * order they were added. Both settings live in one per-run object and end with the run.
 */
#include "platform/base/log.h"

#include <fmt/core.h>

#include <array>
#include <vector>

#include "platform/base/per_run.h"

namespace ink {
namespace {

struct Outlets {
  bool console = true;
  std::vector<Log::Listener> listeners;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // Indexed by the value of LogLevel, so the order must match the enum.
  constexpr std::array kPrefixes{"", "warning: ", "error: "};
  const Outlets& outlets = PerRun<Outlets>();
  if (outlets.console) fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], line);
  for (const Listener& listener : outlets.listeners) listener(level, line);
}

void Log::Listen(Listener listener) { PerRun<Outlets>().listeners.push_back(std::move(listener)); }

void Log::PrintToConsole(bool print) { PerRun<Outlets>().console = print; }

}  // namespace ink

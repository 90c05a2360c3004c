/*
 * Runs one game from a stream of commands: options are parsed first, then each input line is
 * executed in turn and its answer, if it has one, printed as a line. The exit code sums up the
 * run.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"

namespace ink {
namespace {

int Drive(int argc, char** argv) {
  Driver::Options options{.draws = true};
  const auto setNow = [&options](const std::string& text) {
    options.now = LocalTime::Parse(text);
    if (!options.now) throw CLI::ValidationError("--now", "expected a time such as 2026-03-05T10:00:00");
  };
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option_function<std::string>("--now", setNow, "The device's local time at the start");
    // The leading "!" makes the flag store false, which turns off the drawing set as the default
    // above.
    app.add_flag("!--no-draw", options.draws, "No renderer, and so no particles, until the first shot");
  };
  const std::string description = "Plays Inkfront by commands from standard input; see docs/driver.md.";
  if (const auto status = ParseOptions(argc, argv, description, options.launch, addOptions)) return *status;

  Driver driver(options);
  bool ok = true;
  for (std::string line; std::getline(std::cin, line);) {
    const std::optional<Answer> answer = Execute(driver, line);
    if (!answer) continue;
    // Flushed at once, so a program at the other end of a pipe can read this answer before it
    // sends its next command.
    std::cout << answer->json << '\n' << std::flush;
    // A failed answer does not end the run; it only makes the exit code 1.
    ok = ok && answer->ok;
  }
  driver.GetGame().Quit();
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  try {
    return ink::Drive(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "inkfront-driver: {}\n", failure.what());
    return 1;
  }
}

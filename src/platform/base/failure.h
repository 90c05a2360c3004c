#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace ink {

/// Something the game cannot go on from. main() prints the message and exits with status 1; the writes of the
/// unfinished frame never reach the save.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ink

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ink {

class Driver;

struct Answer {
  bool ok = true;
  std::string json;
};

/// Runs one line of the driver's language, which docs/driver.md describes. A blank line or a comment has no answer.
std::optional<Answer> Execute(Driver& driver, std::string_view line);

}  // namespace ink

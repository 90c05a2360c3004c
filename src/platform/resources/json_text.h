#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// Writes one JSON object on one line, a member at a time.
class JsonText {
 public:
  static std::string Quote(std::string_view text);
  /// A list of values that are JSON already.
  static std::string List(const std::vector<std::string>& items);

  JsonText& Raw(std::string_view key, std::string_view json);
  JsonText& Text(std::string_view key, std::string_view text) { return Raw(key, Quote(text)); }
  JsonText& Flag(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
  JsonText& Number(std::string_view key, double value);
  std::string Done() const { return "{" + members + "}"; }

 private:
  std::string members;
};

}  // namespace ink

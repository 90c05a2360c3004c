/*
 * Builds JSON by appending text; Raw places the commas, and the other member writers pass through
 * it.
 */
#include "platform/resources/json_text.h"

#include <fmt/core.h>

#include <cmath>

namespace ink {

std::string JsonText::Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char each : text) {
    if (each == '"' || each == '\\') quoted += '\\';
    if (static_cast<unsigned char>(each) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(each));
    } else {
      quoted += each;
    }
  }
  return quoted + '"';
}

std::string JsonText::List(const std::vector<std::string>& items) {
  std::string list = "[";
  for (const std::string& item : items) list += (list.size() > 1 ? "," : "") + item;
  return list + ']';
}

JsonText& JsonText::Raw(std::string_view key, std::string_view json) {
  members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Quote(key), json);
  return *this;
}

JsonText& JsonText::Number(std::string_view key, double value) {
  // JSON has no form for infinity or NaN.
  return Raw(key, std::isfinite(value) ? fmt::format("{:.10g}", value) : "null");
}

}  // namespace ink

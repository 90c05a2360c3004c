#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace ink {

using SavedValue = std::variant<int, float, std::string>;

/// Lets a map with string keys be searched by a view, without a copy.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};
using SavedValues = std::unordered_map<std::string, SavedValue, KeyHash, std::equal_to<>>;

}  // namespace ink

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace ink {

/// Any number as an int: its fraction is cut, what is too large stops at the limit, and not-a-number gives 0.
template <class Number>
int SaturatedInt(Number number) {
  const auto value = static_cast<double>(number);
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Number>
int SaturatedSum(int value, Number more) {
  return SaturatedInt(value + static_cast<double>(more));
}

}  // namespace ink

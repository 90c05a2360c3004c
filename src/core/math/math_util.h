#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/big_integer.h"
#include "platform/base/math.h"
#include "platform/base/random.h"

namespace ink {

/// Numbers as the player reads them, and a few sums that fit nowhere else.
struct MathUtil {
  /// In full up to 999999, then "1.2M", "3B", "4.5T", "1AA" and so on. A float loses its fraction; a double is rounded.
  static std::string NumberString(int number) { return StringTransfer(std::to_string(number)); }
  static std::string NumberString(std::int64_t number) { return StringTransfer(std::to_string(number)); }
  static std::string NumberString(float number);
  static std::string NumberString(double number);
  static std::string NumberString(const BigInteger& number) { return StringTransfer(number.ToString()); }
  static std::string StringTransfer(std::string_view decimal);
  /// The fewest digits that tell the value apart: "3", "0.25".
  static std::string ShortestString(float number);

  template <class T>
  static std::vector<T> RandomSort(std::vector<T> items) {
    Random random = Random::Fresh();
    for (int left = static_cast<int>(items.size()); left > 1; --left)
      std::swap(items[left - 1], items[random.Int(0, left)]);
    return items;
  }

  /// The same rectangle with its corners in order.
  static Area FlipNegative(const Area& area) { return {glm::min(area.min, area.max), glm::max(area.min, area.max)}; }
  /// Rectangles that only touch do not overlap.
  static bool Intersect(Area a, Area b);
  static std::int64_t GenerateIntID();

  /// `small` as a share of `big`, from 0 to 1.
  static float BigIntegerDivision01(const BigInteger& small, const BigInteger& big);
  /// A factor or divisor counts to five decimals, the base of a power to four.
  static BigInteger BigIntegerDivision(const BigInteger& value, double divisor);
  static BigInteger BigIntegerMultiply(const BigInteger& value, double factor);
  static BigInteger BigIntegerMultiply(double factor, const BigInteger& value) {
    return BigIntegerMultiply(value, factor);
  }
  static BigInteger BigIntegerPow(double base, int exponent);
};

}  // namespace ink

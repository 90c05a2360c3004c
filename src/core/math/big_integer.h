#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ink {

/// A whole number of any size, with as much arithmetic as MathUtil needs.
class BigInteger {
 public:
  BigInteger(std::int64_t value = 0) : BigInteger(std::string_view(std::to_string(value))) {}
  /// Decimal digits, after a minus sign or none. Fails on anything else.
  explicit BigInteger(std::string_view text);

  bool IsNegative() const { return negative; }
  const std::string& Digits() const { return digits; }
  std::string ToString() const { return negative ? "-" + digits : digits; }

  BigInteger operator*(const BigInteger& factor) const;
  /// Rounds toward zero. Fails on a divisor of 0.
  BigInteger operator/(const BigInteger& divisor) const;

 private:
  BigInteger(std::string_view magnitude, bool negative);

  std::string digits;  ///< the highest first, without leading zeros
  bool negative = false;
};

}  // namespace ink

/*
 * Does schoolbook arithmetic on decimal strings with a separate sign. The public constructors and
 * both operators all finish in the private constructor, which checks and trims the digits, so a
 * value has no leading zeros and zero is never negative. IsLess and Difference depend on that
 * trimmed form.
 */
#include "core/math/big_integer.h"

#include <algorithm>

#include "platform/base/failure.h"

namespace ink {
namespace {

std::string Trimmed(std::string_view digits) {
  // For all zeros the search gives npos, and the minimum then keeps the last digit: "000" becomes
  // "0". The text must not be empty, or size() - 1 wraps around.
  return std::string(digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)));
}

// A longer number is larger only because leading zeros are gone; at equal length, text order is
// number order.
bool IsLess(const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

// `larger` must not be below `smaller`, since a borrow left after the first digit is dropped. 100
// - 7 gives "093", trimmed to "93".
std::string Difference(std::string larger, const std::string& smaller) {
  int borrow = 0;
  auto other = smaller.rbegin();
  for (auto digit = larger.rbegin(); digit != larger.rend(); ++digit) {
    const int value = *digit - borrow - (other != smaller.rend() ? *other++ : '0');
    borrow = value < 0 ? 1 : 0;
    *digit = static_cast<char>('0' + value + 10 * borrow);
  }
  return Trimmed(larger);
}

}  // namespace

BigInteger::BigInteger(std::string_view text)
    : BigInteger(text.substr(text.starts_with('-') ? 1 : 0), text.starts_with('-')) {}

BigInteger::BigInteger(std::string_view magnitude, bool negative) {
  if (magnitude.empty() || magnitude.find_first_not_of("0123456789") != std::string_view::npos) {
    Fail("\"{}\" is not a whole number", magnitude);
  }
  digits = Trimmed(magnitude);
  this->negative = negative && digits != "0";
}

BigInteger BigInteger::operator*(const BigInteger& factor) const {
  std::string product(digits.size() + factor.digits.size(), '0');
  for (std::size_t i = digits.size(); i-- > 0;) {
    int carry = 0;
    for (std::size_t j = factor.digits.size(); j-- > 0;) {
      // Adds to what earlier rows left in this place. The sum is at most 81 + 9 + 9 = 99, so the
      // carry stays a single digit.
      carry += (digits[i] - '0') * (factor.digits[j] - '0') + (product[i + j + 1] - '0');
      product[i + j + 1] = static_cast<char>('0' + carry % 10);
      carry /= 10;
    }
    product[i] = static_cast<char>('0' + carry);
  }
  return {product, negative != factor.negative};
}

BigInteger BigInteger::operator/(const BigInteger& divisor) const {
  if (divisor.digits == "0") Fail("{} is divided by 0", ToString());
  std::string quotient;
  std::string rest;
  // Long division, in which each quotient digit counts subtractions. For 17 / 5, the 1 gives 0 and
  // rest 1, then 17 gives 3 and rest 2; "03" is trimmed to 3.
  for (const char digit : digits) {
    rest = Trimmed(rest + digit);
    quotient += '0';
    for (; !IsLess(rest, divisor.digits); ++quotient.back()) rest = Difference(rest, divisor.digits);
  }
  return {quotient, negative != divisor.negative};
}

}  // namespace ink

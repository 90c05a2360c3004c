/*
 * Shortens numbers for display, makes ids, compares rectangles and scales big integers by
 * fractions. Display text is cut by its decimal digits alone, so an int and a BigInteger take the
 * same path through StringTransfer. The big-integer functions turn a double into a whole number
 * with Shifted, multiply first and divide the scale out last, so that as little as possible is
 * lost to rounding.
 */
#include "core/math/math_util.h"

#include <array>
#include <charconv>
#include <cstring>

namespace ink {
namespace {

constexpr int kFactorDecimals = 5;
constexpr int kPowerDecimals = 4;

/// The shortest decimal text, never in exponent form.
template <class Real>
std::string PlainText(Real number) {
  // Large enough for any double in fixed form: the largest has 309 digits, and tiny ones stay
  // under 350 characters. The error code can therefore go unread.
  std::array<char, 400> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

std::string Suffix(std::size_t index) {
  constexpr std::string_view kNamed = "KMBT";
  constexpr std::size_t kLetters = 26;
  if (index < kNamed.size()) return {kNamed[index]};
  // After the single letters, two letters count in base 26: index 4 is "AA", 30 is "BA", and
  // whatever lies past the end stays at "ZZ".
  const std::size_t code = std::min(index - kNamed.size(), kLetters * kLetters - 1);
  return {static_cast<char>('A' + code / kLetters), static_cast<char>('A' + code % kLetters)};
}

/// The number with its point moved right. It goes by the text, in which 1.15 is not 1.1499...
BigInteger Shifted(double number, int decimals) {
  const std::string text = PlainText(number);
  const std::size_t point = text.find('.');
  std::string fraction = point != std::string::npos ? text.substr(point + 1) : "";
  // Pads or cuts to exactly `decimals` digits, without rounding: with five, 1.15 becomes 115000
  // and 1.999999 becomes 199999. Infinity and not-a-number are refused by the BigInteger
  // constructor.
  fraction.resize(decimals, '0');
  return BigInteger(text.substr(0, point) + fraction);
}

}  // namespace

std::string MathUtil::NumberString(float number) { return StringTransfer(PlainText(number)); }

std::string MathUtil::NumberString(double number) { return StringTransfer(PlainText(std::round(number))); }

std::string MathUtil::ShortestString(float number) { return PlainText(number); }

std::string MathUtil::StringTransfer(std::string_view decimal) {
  constexpr std::size_t kMostPlainDigits = 6;
  const std::string_view digits = decimal.substr(0, decimal.find('.'));
  if (digits.size() <= kMostPlainDigits) return std::string(digits);

  // For 1234567 this is 3, so one digit leads, the next becomes the decimal and Suffix(1) adds
  // "M": "1.2M". Further digits are cut, not rounded, and a 0 after the point is left out.
  const std::size_t beyondThousands = digits.size() - 4;
  const std::size_t leading = beyondThousands % 3 + 1;
  std::string text(digits.substr(0, leading));
  if (digits[leading] != '0') text += {'.', digits[leading]};
  return text + Suffix(beyondThousands / 3);
}

bool MathUtil::Intersect(Area a, Area b) {
  a = FlipNegative(a);
  b = FlipNegative(b);
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::int64_t MathUtil::GenerateIntID() {
  const Guid guid = Guid::New();
  std::int64_t id = 0;
  // Takes the first eight of the bytes as they are, so an id may be negative.
  std::memcpy(&id, guid.bytes.data(), sizeof id);
  return id;
}

float MathUtil::BigIntegerDivision01(const BigInteger& small, const BigInteger& big) {
  constexpr std::int64_t kSteps = 10'000'000;
  if (small.IsNegative() || big.IsNegative()) return 0;
  // Without leading zeros, more digits mean a larger number. Past this line the quotient is below
  // ten times kSteps, which std::stof reads with ease; 1 of 4 gives 2500000 and so 0.25.
  if (small.Digits().size() > big.Digits().size() || big.Digits() == "0") return 1;
  return Clamp01(std::stof((small * kSteps / big).Digits()) / kSteps);
}

BigInteger MathUtil::BigIntegerDivision(const BigInteger& value, double divisor) {
  // A divisor whose first five decimals are all 0, such as 0.000001, arrives as 0 and fails.
  return value * Shifted(1, kFactorDecimals) / Shifted(divisor, kFactorDecimals);
}

BigInteger MathUtil::BigIntegerMultiply(const BigInteger& value, double factor) {
  return value * Shifted(factor, kFactorDecimals) / Shifted(1, kFactorDecimals);
}

BigInteger MathUtil::BigIntegerPow(double base, int exponent) {
  const BigInteger factor = Shifted(base, kPowerDecimals);
  BigInteger power = 1;
  for (int i = 0; i < exponent; ++i) power = power * factor;
  // Each factor brought four decimals along, so all are removed at once and rounding happens only
  // here: 1.5 squared is 225000000 / 100000000, giving 2. An exponent of 0 or less gives 1.
  return power / Shifted(1, kPowerDecimals * std::max(exponent, 0));
}

}  // namespace ink

#include "core/math/math_util.h"

#include <gmock/gmock.h>

#include <numeric>

#include "platform/base/failure.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using MathUtilTest = EngineTest;

TEST_F(MathUtilTest, LargeNumbersAreCutToOneDecimalAndASuffix) {
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                        {999'999, "999999"},
                                                        {1'050'000, "1M"},
                                                        {1'199'999, "1.1M"},
                                                        {10'000'000, "10M"},
                                                        {100'500'000, "100.5M"},
                                                        {1'000'000'000, "1B"},
                                                        {1'000'000'000'000, "1T"},
                                                        {1'000'000'000'000'000, "1AA"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(MathUtil::NumberString(number), text);

  EXPECT_EQ(MathUtil::NumberString(999'999.5), "1M");
  EXPECT_EQ(MathUtil::NumberString(12.9F), "12");
  EXPECT_EQ(MathUtil::NumberString(2.5e7F), "25M");
  EXPECT_EQ(MathUtil::NumberString(1e-7F), "0");
  EXPECT_EQ(MathUtil::StringTransfer("1" + std::string(93, '0')), "1BA");
  EXPECT_EQ(MathUtil::StringTransfer("1" + std::string(3000, '0')), "1ZZ");
  EXPECT_EQ(MathUtil::ShortestString(3), "3");
  EXPECT_EQ(MathUtil::ShortestString(0.1F), "0.1");
}

TEST_F(MathUtilTest, BigIntegersKeepEveryDigit) {
  const BigInteger big("123456789012345678901234567890");
  EXPECT_EQ(MathUtil::BigIntegerMultiply(big, -2.5).ToString(), "-308641972530864197253086419725");
  EXPECT_EQ(MathUtil::BigIntegerMultiply(1.150009, BigInteger(1'000'000)).ToString(), "1150000");
  EXPECT_EQ(MathUtil::BigIntegerDivision(big, 0.3).ToString(), "411522630041152263004115226300");
  EXPECT_EQ(MathUtil::BigIntegerPow(2, 100).ToString(), "1267650600228229401496703205376");
  EXPECT_EQ(MathUtil::BigIntegerPow(1.5, 10).ToString(), "57");
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(big, big * 4), 0.25F);
  EXPECT_EQ(MathUtil::BigIntegerDivision01(big, 9), 1);
  EXPECT_EQ(MathUtil::BigIntegerDivision01(-1, big), 0);
  EXPECT_THROW(MathUtil::BigIntegerDivision(big, 0), Failure);
}

TEST_F(MathUtilTest, RandomSortReordersAndLosesNothing) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  const std::vector<int> shuffled = MathUtil::RandomSort(items);
  EXPECT_NE(shuffled, items);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(items));
}

TEST_F(MathUtilTest, RectanglesOverlapWhicheverWayRoundButNotByTouching) {
  EXPECT_TRUE(MathUtil::Intersect({{2, 2}, {0, 0}}, {{1, 1}, {3, 3}}));
  EXPECT_FALSE(MathUtil::Intersect({{0, 0}, {2, 2}}, {{2, 0}, {3, 3}}));
}

}  // namespace
}  // namespace ink

/*
 * Checks that resource names can't reach outside the asset folder, and that JSON errors name the
 * file and the exact place of the fault.
 */
#include "platform/resources/resources.h"

#include <gmock/gmock.h>

#include "platform/base/failure.h"
#include "platform/resources/json.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using ResourcesTest = EngineTest;

// Matches part of the message, so wording around the given text may vary.
auto FailsWith(const char* text) { return testing::ThrowsMessage<Failure>(testing::HasSubstr(text)); }

TEST_F(ResourcesTest, NamesStayInsideTheFolder) {
  EXPECT_TRUE(Resources::Exists("Doc/Localization.json"));
  EXPECT_FALSE(Resources::Exists("Doc/../../CMakeLists.txt"));
  EXPECT_FALSE(Resources::Exists("/etc/passwd"));
}

TEST_F(ResourcesTest, MessagesSayWhereTheFaultLies) {
  // The row outlives the document it was taken from and must still know its place, Units.json[1].
  const Json row = Json::Parse(R"([{}, {"hp": 1.5, "big": 4000000000}])", "Units.json").Items()[1];
  EXPECT_THAT([&] { row["hp"].As<int>(); }, FailsWith("Units.json[1].hp: expected a whole number"));
  // 4000000000 is whole but above 2147483647, the largest 32-bit int.
  EXPECT_THAT([&] { row["big"].As<int>(); }, FailsWith("Units.json[1].big: the number is too large"));
  EXPECT_THAT([&] { row["name"].As<std::string>(); }, FailsWith("Units.json[1].name: expected a text"));
  EXPECT_THAT([] { Json::Parse("[\n{]", "Units.json"); }, FailsWith("Units.json: parse error at line 2"));
  EXPECT_THAT([] { Json::Load("Doc/Nothing"); }, FailsWith("Doc/Nothing.json: no such file"));
}

}  // namespace
}  // namespace ink

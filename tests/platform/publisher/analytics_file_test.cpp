/*
 * Starts from a log already at its size cap, adds interleaved events and expects the old content
 * gone and one counted line per distinct event.
 */
#include "platform/publisher/analytics_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ink {
namespace {

TEST(AnalyticsFileTest, FoldsRepeatsAndStartsAfreshWhenFull) {
  const TempFolder folder;
  folder.Write("events", std::string(AnalyticsFile::kCapBytes, 'x'));
  {
    // The inner block destroys the file object before the log is read back.
    AnalyticsFile file(folder.Path() + "/events");
    for (int i = 0; i < 100; ++i) file.Add("ready", {{"ad_pos", i % 2 == 0 ? "a" : "b"}}, "noon");
  }
  std::ifstream written(folder.Path() + "/events");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
            R"({"time":"noon","event":"ready","attributes":{"ad_pos":"a"},"count":50}
{"time":"noon","event":"ready","attributes":{"ad_pos":"b"},"count":50}
)");
}

}  // namespace
}  // namespace ink

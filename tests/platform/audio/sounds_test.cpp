#include <set>

#include "platform/audio/audio_clip.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EverySoundIsItsOwnAndAudibleAndNeitherClipsNorClicksAtItsEnds) {
  std::set<std::vector<float>> heard;
  for (const char* folder : {"Sound", "Audio"}) {
    for (const std::string& path : Resources::List(folder, ".json")) {
      SCOPED_TRACE(path);
      const std::span<const float> samples = AudioClip::Load(path).Samples();
      float peak = 0;
      for (const float sample : samples) peak = std::max(peak, std::abs(sample));
      EXPECT_GT(peak, 0.05F);
      EXPECT_LT(peak, 1);
      if (Json::Load(path)["loop"].Or(false)) {
        EXPECT_NEAR(samples.front(), samples.back(), 0.05F);
      } else {
        EXPECT_NEAR(samples.front(), 0, 0.05F);
        EXPECT_NEAR(samples.back(), 0, 0.001F);
      }
      EXPECT_TRUE(heard.emplace(samples.begin(), samples.end()).second);
    }
  }
  EXPECT_GE(AudioClip::Load("Sound/BGM").Length(), 30);
}

}  // namespace
}  // namespace ink

#include "platform/render/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/build_info.h"
#include "platform/engine.h"

namespace ink {
namespace {

constexpr float kScale = 1.4F;

/// The picture's pixels, rasterised in a run of its own, alone or in a gathering.
Pixels Picture(const char* path, bool gathered) {
  const Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  const Sprite sprite = Sprite::Load(path);
  if (gathered) {
    Sprite::Gathering gathering;
    EXPECT_EQ(sprite.Rasterised(kScale).texture, nullptr) << "a gathering only notes what it lacks";
    EXPECT_TRUE(gathering.Missed());
    gathering.Finish();
  }
  const Sprite::Region region = sprite.Rasterised(kScale);
  const Vec2 page(region.texture->Size());
  const IVec2 start = glm::round(region.uv.min * page);
  Pixels pixels = Pixels::Blank(glm::round(region.uv.Size() * page));
  for (int y = 0; y < pixels.size.y; ++y) {
    for (int x = 0; x < pixels.size.x; ++x) pixels.At(x, y) = region.texture->Read(start + IVec2(x, y));
  }
  return pixels;
}

int LargestDifference(const Pixels& one, const Pixels& other) {
  int largest = 0;
  for (std::size_t i = 0; i < one.data.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = static_cast<int>((one.data[i] >> shift) & 0xff);
      const int b = static_cast<int>((other.data[i] >> shift) & 0xff);
      largest = std::max(largest, std::abs(a - b));
    }
  }
  return largest;
}

// A screen's new pictures are made together on several threads, and come out as they would one by one: drawings
// with gradients and sharp shapes, and a model's portrait.
TEST(SpriteGathering, MakesThePicturesThatWouldBeMadeOneByOne) {
  for (const char* path : {"Atlas/Wheel/page_bg", "Atlas/Common/victory_rays", "Atlas/Cards/jeep"}) {
    SCOPED_TRACE(path);
    const Pixels alone = Picture(path, false);
    const Pixels together = Picture(path, true);
    ASSERT_EQ(together.size, alone.size);
    EXPECT_EQ(LargestDifference(together, alone), 0);
  }
}

}  // namespace
}  // namespace ink

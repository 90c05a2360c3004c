#include "platform/render/sprite.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/build_info.h"
#include "platform/engine.h"
#include "platform/resources/resources.h"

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

/// How far apart two pictures are, channel by channel, over the pixels that both have. A picture that is one pixel
/// larger may cover its last row or column where the other leaves it half clear, so those are left out.
struct Difference {
  int largest = 0;
  double mean = 0;
  double shareOverEight = 0;  ///< of the channels
  double worstRow = 0;        ///< the mean of the row that differs most, where a seam would show
};

Difference Compare(const Pixels& one, const Pixels& other) {
  Difference difference;
  const IVec2 common = glm::min(one.size, other.size) - 1;
  std::int64_t total = 0;
  std::int64_t overEight = 0;
  for (int y = 0; y < common.y; ++y) {
    const std::int64_t rowStart = total;
    for (int x = 0; x < common.x; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int channel = std::abs(static_cast<int>((one.At(x, y) >> shift) & 0xff) -
                                     static_cast<int>((other.At(x, y) >> shift) & 0xff));
        difference.largest = std::max(difference.largest, channel);
        total += channel;
        overEight += channel > 8 ? 1 : 0;
      }
    }
    difference.worstRow = std::max(difference.worstRow, static_cast<double>(total - rowStart) / (4.0 * common.x));
  }
  const double channels = 4.0 * common.x * common.y;
  difference.mean = static_cast<double>(total) / channels;
  difference.shareOverEight = static_cast<double>(overEight) / channels;
  return difference;
}

/// The whole drawing rasterised in one piece at `size`, premultiplied.
Pixels Whole(const char* path, IVec2 size) {
  const Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  const std::string svg = Resources::Read(std::string(path) + ".svg");
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
  SDL_RWclose(stream);
  Pixels pixels = Pixels::Blank({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < surface->w; ++x, rgba += 4) {
      const std::uint32_t alpha = rgba[3];
      pixels.At(x, y) = rgba[0] * alpha / 255 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255 << 16 | alpha << 24;
    }
  }
  SDL_FreeSurface(surface);
  return pixels;
}

// A screen's new pictures are made together on several threads, and come out as they would one by one: drawings
// with gradients and sharp shapes, and a model's portrait.
TEST(SpriteGathering, MakesThePicturesThatWouldBeMadeOneByOne) {
  for (const char* path : {"Atlas/Wheel/page_bg", "Atlas/Common/victory_rays", "Atlas/Cards/jeep"}) {
    SCOPED_TRACE(path);
    const Pixels alone = Picture(path, false);
    const Pixels together = Picture(path, true);
    ASSERT_EQ(together.size, alone.size);
    EXPECT_EQ(Compare(together, alone).largest, 0);
  }
}

// A large drawing is rasterised in bands side by side; put together they are the picture drawn in one piece: a
// gradient over the whole, rays from its middle, sharp rims and strokes, and a drawing with a view box of its own.
TEST(SpriteGathering, PutsALargeDrawingTogetherFromItsBandsWithoutASeam) {
  for (const char* path : {"Atlas/Wheel/page_bg", "Atlas/Common/victory_rays", "Atlas/Wheel/rim",
                           "Atlas/Common/map_marsh", "Sprite/Title/emblem"}) {
    SCOPED_TRACE(path);
    const Pixels banded = Picture(path, true);
    const Pixels whole = Whole(path, banded.size);
    EXPECT_LE(std::abs(whole.size.x - banded.size.x) + std::abs(whole.size.y - banded.size.y), 1);
    const Difference difference = Compare(banded, whole);
    // Edges may fall a tenth of a pixel apart: the band's rasteriser starts each edge afresh at its top row.
    EXPECT_LT(difference.mean, 0.25);
    EXPECT_LT(difference.shareOverEight, 0.01);
    EXPECT_LT(difference.worstRow, 1.5);
  }
}

}  // namespace
}  // namespace ink

#include "platform/render/atlas.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(Atlas, PutsPicturesOnTheReservedPageOnceTheLastIsFull) {
  Atlas atlas;
  // With its rim of a pixel each side, an eighth of a page, the largest that shares one.
  const Pixels eighth = Pixels::Blank(IVec2(Atlas::kPageSize / 2 - 2, Atlas::kPageSize / 4 - 2));
  const Texture* first = atlas.Add(eighth).texture;
  atlas.Reserve();
  atlas.Reserve();  // one page is kept ahead, however often it is asked for
  ASSERT_EQ(atlas.Pages().size(), 2U);
  const Texture* reserved = atlas.Pages().back();
  for (int i = 1; i < 8; ++i) EXPECT_EQ(atlas.Add(eighth).texture, first) << "the last page is filled first";
  EXPECT_EQ(atlas.Add(eighth).texture, reserved);
  EXPECT_EQ(atlas.Pages().size(), 2U);
  atlas.Reserve();
  EXPECT_EQ(atlas.Pages().size(), 3U);
}

TEST(Atlas, GivesALargerPictureATextureOfItsOwnSizeWithItsRim) {
  Atlas atlas;
  Pixels large = Pixels::Blank(IVec2(750, 1334));
  large.At(0, 0) = 0xff0000ffU;
  const Sprite::Region region = atlas.Add(large);
  ASSERT_NE(region.texture, nullptr);
  EXPECT_EQ(region.texture->Size(), IVec2(752, 1336));
  EXPECT_EQ(region.texture->Read(glm::round(region.uv.min * Vec2(region.texture->Size()))), 0xff0000ffU);
  EXPECT_EQ(region.texture->Read({0, 0}), 0xff0000ffU) << "the rim repeats the outermost pixels";
  EXPECT_EQ(glm::round(region.uv.Size() * Vec2(region.texture->Size())), Vec2(750, 1334));
  EXPECT_EQ(atlas.Pages().size(), 1U) << "no page is opened for it";
}

}  // namespace
}  // namespace ink

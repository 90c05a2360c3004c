#include "platform/render/atlas.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(Atlas, PutsPicturesOnTheReservedPageOnceTheLastIsFull) {
  Atlas atlas;
  // With its rim of a pixel each side, half a page.
  const Pixels half = Pixels::Blank(IVec2(Atlas::kPageSize - 2, Atlas::kPageSize / 2 - 2));
  const Texture* first = atlas.Add(half).texture;
  atlas.Reserve();
  atlas.Reserve();  // one page is kept ahead, however often it is asked for
  ASSERT_EQ(atlas.Pages().size(), 2U);
  const Texture* reserved = atlas.Pages().back();
  EXPECT_EQ(atlas.Add(half).texture, first) << "the last page is filled before the reserved one is used";
  EXPECT_EQ(atlas.Add(half).texture, reserved);
  EXPECT_EQ(atlas.Pages().size(), 2U);
  atlas.Reserve();
  EXPECT_EQ(atlas.Pages().size(), 3U);
}

}  // namespace
}  // namespace ink

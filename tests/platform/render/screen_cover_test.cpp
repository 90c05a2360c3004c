/*
 * Asks whether a list of overlay triangles hides the whole screen, which holds only when opaque,
 * unmasked rectangles span it from side to side. The first test runs a table of single lists, each
 * with a new ScreenCover. The second keeps one ScreenCover across a change to the texture, so that
 * an answer from before the change can't be reused.
 */
#include "platform/render/screen_cover.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace ink {
namespace {

constexpr IVec2 kScreen(75, 133);
constexpr std::uint32_t kOpaqueRed = 0xff0000ffU;
// An alpha of 0x80 is what makes this a veil that lets the world through.
constexpr std::uint32_t kHalfRed = 0x80000080U;

/// An upright rectangle as two triangles, as the interface lays a picture down.
void AddRectangle(DrawList& list, const FlatStyle& style, Area area, std::uint32_t color = kOpaqueRed) {
  const FlatVertex upperLeft{{area.min.x, area.max.y}, {0, 0}, color};
  const FlatVertex upperRight{area.max, {1, 0}, color};
  const FlatVertex lowerRight{{area.max.x, area.min.y}, {1, 1}, color};
  const FlatVertex lowerLeft{area.min, {0, 1}, color};
  // Both triangles share the diagonal from upper left to lower right, and together they make the
  // full rectangle.
  list.AddTriangles(style, std::array{upperLeft, upperRight, lowerRight});
  list.AddTriangles(style, std::array{upperLeft, lowerRight, lowerLeft});
}

TEST(ScreenCover, HidesTheScreenOnlyUnderOpaqueRectanglesFromSideToSide) {
  const Area whole{Vec2(0), Vec2(kScreen)};
  // A page that keeps only its opacity answers as one that keeps its pixels.
  Texture opaque(IVec2(4));
  Texture holed(IVec2(4));
  Texture opaquePage(IVec2(4), Texture::Keep::Opacity);
  Texture holedPage(IVec2(4), Texture::Keep::Opacity);
  Pixels solid = Pixels::Blank(IVec2(4));
  std::ranges::fill(solid.data, kOpaqueRed);
  opaque.Write({0, 0}, solid);
  opaquePage.Write({0, 0}, solid);
  holedPage.Write({0, 0}, solid);
  // This page gets its hole by a later write, while the holed texture below has one from its first
  // write.
  holedPage.Write({2, 3}, Pixels::Blank(IVec2(1)));  // a clear texel written over an opaque one
  // Must come after the writes above, which need the picture still solid. Only the texture written
  // next receives this hole.
  solid.At(2, 3) = 0;
  holed.Write({0, 0}, solid);

  struct Case {
    const char* what;
    // The lambdas capture the textures and the area by reference, so these must outlive the loop
    // that runs the cases.
    std::function<void(DrawList&)> draw;
    bool hides;
  };
  const std::vector<Case> cases{
      {"a plain colour over the screen", [&](DrawList& list) { AddRectangle(list, {}, whole); }, true},
      {"a larger one",
       [&](DrawList& list) {
         AddRectangle(list, {}, {Vec2(-20), Vec2(kScreen) + 20.F});
       },
       true},
      {"one whose edges the layout left a hair inside the screen's",
       [&](DrawList& list) {
         // A gap of 0.00003 of a pixel is rounding and is forgiven, whereas the whole missing row
         // or column further down is not.
         AddRectangle(list, {}, {Vec2(3e-5F), Vec2(kScreen) - 3e-5F});
       },
       true},
      {"a dimming veil", [&](DrawList& list) { AddRectangle(list, {}, whole, kHalfRed); }, false},
      {"a row short",
       [&](DrawList& list) {
         AddRectangle(list, {}, {Vec2(0), Vec2(kScreen) - Vec2(0, 1)});
       },
       false},
      {"a column short",
       [&](DrawList& list) {
         AddRectangle(list, {}, {Vec2(1, 0), Vec2(kScreen)});
       },
       false},
      {"two bands that meet, either order",
       [&](DrawList& list) {
         // The upper band is added first, so the cover can't count on bands arriving from the
         // bottom up. They meet exactly at 60.
         AddRectangle(list, {}, {Vec2(0, 60), Vec2(kScreen)});
         AddRectangle(list, {}, {Vec2(0), Vec2(kScreen.x, 60)});
       },
       true},
      {"two bands with a gap",
       [&](DrawList& list) {
         // One row, from 60 to 61, stays open between the bands.
         AddRectangle(list, {}, {Vec2(0, 61), Vec2(kScreen)});
         AddRectangle(list, {}, {Vec2(0), Vec2(kScreen.x, 60)});
       },
       false},
      {"an opaque picture", [&](DrawList& list) { AddRectangle(list, {.texture = &opaque}, whole); }, true},
      {"a picture with a hole", [&](DrawList& list) { AddRectangle(list, {.texture = &holed}, whole); }, false},
      {"an opaque page", [&](DrawList& list) { AddRectangle(list, {.texture = &opaquePage}, whole); }, true},
      {"a page with holes", [&](DrawList& list) { AddRectangle(list, {.texture = &holedPage}, whole); }, false},
      {"inside a mask", [&](DrawList& list) { AddRectangle(list, {.stencil = Stencil::Inside}, whole); }, false},
      {"clipped",
       [&](DrawList& list) {
         // The rectangle itself is large enough, but the clip cuts it at 100 of the screen's 133
         // rows.
         AddRectangle(list, {.clip = Area{Vec2(0), Vec2(75, 100)}}, whole);
       },
       false},
      {"a lone triangle",
       [&](DrawList& list) {
         // This triangle does cover the screen: the far corner's 75 + 133 = 208 is well inside the
         // slanted edge at 400. The answer is still no, because only rectangles count, and a no
         // merely means that the world is drawn.
         const std::array corner{FlatVertex{{0, 0}, {}, kOpaqueRed}, FlatVertex{{0, 400}, {}, kOpaqueRed},
                                 FlatVertex{{400, 0}, {}, kOpaqueRed}};
         list.AddTriangles({}, corner);
       },
       false},
  };
  for (const Case& each : cases) {
    // A new one for each case, so nothing learnt from an earlier list can colour the answer.
    ScreenCover cover;
    DrawList list;
    each.draw(list);
    EXPECT_EQ(cover.Hides(list, kScreen), each.hides) << each.what;
  }
}

TEST(ScreenCover, SeesAHoleWrittenIntoAPictureItFoundOpaqueBefore) {
  // Runs for both ways of keeping a texture, since each must notice the later write.
  for (const Texture::Keep keep : {Texture::Keep::Pixels, Texture::Keep::Opacity}) {
    Texture picture(IVec2(4), keep);
    Pixels solid = Pixels::Blank(IVec2(4));
    std::ranges::fill(solid.data, kOpaqueRed);
    picture.Write({0, 0}, solid);
    DrawList list;
    AddRectangle(list, {.texture = &picture}, {Vec2(0), Vec2(kScreen)});
    ScreenCover cover;
    EXPECT_TRUE(cover.Hides(list, kScreen));
    // The list refers to the picture by address, so the same list now shows the hole, a single
    // clear texel out of 16.
    picture.Write({1, 1}, Pixels::Blank(IVec2(1)));
    EXPECT_FALSE(cover.Hides(list, kScreen)) << (keep == Texture::Keep::Pixels ? "pixels kept" : "opacity kept");
  }
}

}  // namespace
}  // namespace ink

/*
 * Renders small scenes into an off-screen window and compares single pixels and draw counts with
 * what the scene should show. The fixture's camera maps a ground point (x, z) to the screen point
 * (x + 50, z + 50), which is also how overlay coordinates relate to the world. PixelAt draws a new
 * frame on each call, so every check sees the scene as it is at that moment, and LastStats
 * afterwards describes that frame.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <array>

#include "platform/animation/clip_player.h"
#include "platform/base/failure.h"
#include "platform/host/screen.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/render/model/model_file.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"
#include "platform/render/png.h"
#include "platform/render/render_texture.h"
#include "platform/render/world_sprite.h"
#include "support/engine_test.h"

namespace ink {
namespace {

constexpr Color kBlue{0, 0, 1, 1};
constexpr std::uint32_t kOpaqueGreen = 0xff00ff00U;
// Alpha is the top byte and green the second lowest. Green equals the alpha here, as full green at
// half opacity does once premultiplied.
constexpr std::uint32_t kHalfGreen = 0x80008000U;

/// A camera that looks straight down on 100 x 100 units, at a pixel each.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    Screen::Instance().size = {100, 100};
    camera.GetNode().SetPosition({0, 50, 0});
    camera.GetNode().SetAngles({90, 0, 0});
    camera.viewHeight = 100;
    camera.background = kBlue;
  }

  static ModelView& AddRedPlate(Vec3 position) {
    // The unlit finish keeps light out of the colour, so tests can compare with pure red exactly.
    const Json json = Json::Parse(R"({"shapes": [{"plate": 20, "color": "#ff0000", "finish": "unlit"}]})", "plate");
    ModelView& view = Node::Create("Plate").Add<ModelView>(ReadModel(json, "plate"));
    view.GetNode().SetPosition(position);
    return view;
  }
  std::uint32_t PixelAt(Vec3 point) {
    renderer.Draw();
    const IVec2 pixel = camera.WorldToScreen(point);
    // Screen points count upward from the bottom while picture rows count down from the top. The
    // point (30, 0, 20) is at screen (80, 70) and is read from row 29.
    return renderer.Read().At(pixel.x, 99 - pixel.y);
  }

  // Members are built in this order and destroyed in reverse, so the window is there before the
  // renderer and outlives it.
  Window window{{.offScreen = true}};
  Renderer renderer;
  Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, DrawsModelsWhereTheCameraProjectsThemAndOnlyOnItsLayers) {
  AddRedPlate({30, 0, 20});
  AddRedPlate({-30, 0, -20}).GetNode().SetLayer(LayerNamed("ShowModel"));
  for (const bool antiAliasing : {false, true}) {
    Screen::Instance().antiAliasing = antiAliasing;
    EXPECT_EQ(PixelAt({30, 0, 20}), kRed.Packed());
    // The plate's mirror position must stay empty, which would catch a picture drawn upside down.
    EXPECT_EQ(PixelAt({30, 0, -20}), kBlue.Packed());
    EXPECT_EQ(PixelAt({-30, 0, -20}), kBlue.Packed());
  }

  Camera& preview = camera.GetNode().Add<Camera>();
  preview.order = 1;
  preview.viewHeight = 100;
  preview.layers = LayerNamed("ShowModel");
  EXPECT_EQ(PixelAt({-30, 0, -20}), kRed.Packed());
  // The second camera draws over the first one's picture without wiping it.
  EXPECT_EQ(PixelAt({30, 0, 20}), kRed.Packed());
  EXPECT_TRUE(EncodePng(renderer.Read()).starts_with("\x89PNG"));
}

TEST_F(RendererTest, CopiesOfAModelShareACallAndThoseOutOfViewAreLeftOut) {
  // The view reaches 50 to each side, so the copy at 500 is the one left out of the triangle
  // count. Shadows are off to keep the count to the models themselves.
  for (const float x : {-20.F, 0.F, 20.F, 500.F}) {
    Node& soldier = Node::Create("Soldier");
    soldier.SetPosition({x, 0, 0});
    soldier.Add<ModelView>("Model/Unit/rifleman").showsShadow = false;
  }
  renderer.Draw();
  EXPECT_EQ(renderer.LastStats().drawCalls, 1);
  EXPECT_EQ(renderer.LastStats().triangles, 3 * Model::Load("Model/Unit/rifleman")->TriangleCount());
}

TEST_F(RendererTest, LeavesOutTheWorldOnlyBeneathAnOverlayThatHidesTheWholeScreen) {
  AddRedPlate({30, 0, 20});
  // Counted before the overlay is connected, as the measure of the scene alone.
  const int world = [&] {
    renderer.Draw();
    return renderer.LastStats().triangles;
  }();
  std::uint32_t color = kOpaqueGreen;
  // The colour is captured by reference, so changing it below changes the overlay from the next
  // frame on.
  camera.onOverlay.Connect(&camera, [&color](DrawList& list) {
    const std::array corners{FlatVertex{{0, 100}, {}, color}, FlatVertex{{100, 100}, {}, color},
                             FlatVertex{{100, 0}, {}, color}, FlatVertex{{0, 0}, {}, color}};
    list.AddTriangles({}, std::array{corners[0], corners[1], corners[2]});
    list.AddTriangles({}, std::array{corners[0], corners[2], corners[3]});
  });
  EXPECT_EQ(PixelAt({30, 0, 20}), kOpaqueGreen);
  EXPECT_EQ(renderer.LastStats().triangles, 2) << "the plate beneath the page is not drawn";
  color = kHalfGreen;
  // Compares a spot over the plate with one over bare background; under a veil that hid everything
  // they would be equal.
  EXPECT_NE(PixelAt({30, 0, 20}), PixelAt({-30, 0, -20})) << "a dimmed world still shows";
  EXPECT_EQ(renderer.LastStats().triangles, world + 2);
}

TEST_F(RendererTest, APageThatKeepsOnlyItsOpacityShowsWhatIsWrittenBeforeAndAfterItIsSent) {
  Texture page(IVec2(64), Texture::Keep::Opacity);
  const auto square = [](std::uint32_t color) {
    Pixels pixels = Pixels::Blank(IVec2(32));
    std::ranges::fill(pixels.data, color);
    return pixels;
  };
  page.Write({0, 0}, square(kOpaqueGreen));
  EXPECT_EQ(page.Read({5, 5}), kOpaqueGreen) << "what waits to be sent can be read";
  // The left half of the screen shows the page's upper left square, the right half its lower right one.
  camera.onOverlay.Connect(&camera, [&page](DrawList& list) {
    // Lays a quarter of the page, from uv to uv + 0.5, over a 50-wide half of the screen. The
    // smaller v goes to the top edge because texture rows run downward.
    const auto half = [&](float left, Vec2 uv) {
      const std::uint32_t white = kWhite.Packed();
      const std::array corners{
          FlatVertex{{left, 100}, uv, white}, FlatVertex{{left + 50, 100}, {uv.x + 0.5F, uv.y}, white},
          FlatVertex{{left + 50, 0}, uv + 0.5F, white}, FlatVertex{{left, 0}, {uv.x, uv.y + 0.5F}, white}};
      list.AddTriangles({.texture = &page}, std::array{corners[0], corners[1], corners[2]});
      list.AddTriangles({.texture = &page}, std::array{corners[0], corners[2], corners[3]});
    };
    half(0, {0, 0});
    half(50, {0.5F, 0.5F});
  });
  EXPECT_EQ(PixelAt({-25, 0, 0}), kOpaqueGreen);
  EXPECT_THROW((void)page.Read({5, 5}), Failure) << "once sent, the pixels are the GPU's alone";
  // Written after the page has been drawn from once, so the new square must reach the GPU without
  // disturbing the one already there.
  page.Write({32, 32}, square(kRed.Packed()));
  EXPECT_EQ(PixelAt({25, 0, 0}), kRed.Packed());
  EXPECT_EQ(PixelAt({-25, 0, 0}), kOpaqueGreen) << "the first square is still there";
}

TEST_F(RendererTest, PaintShowsOnTheGroundUntilItIsCleared) {
  RenderTexture paint({64, 64});
  Material& material = AddRedPlate({}).material;
  material.paintExtent = 20;
  material.SetTexture("_PaintTex", &paint);
  // The 64 pixels span 20 units, 3.2 to a unit. This quad covers x from 0 to 10 and z from 0 to
  // 10, and the point (5, 5) falls on pixel (48, 16).
  paint.DrawQuad({{{32, 0}, {64, 0}, {64, 32}, {32, 32}}});
  EXPECT_EQ(PixelAt({5, 0, 5}), kWhite.Packed()) << "the first rows are the far edge";
  EXPECT_EQ(PixelAt({5, 0, -5}), kRed.Packed());

  paint.Clear();
  paint.DrawQuad({{{0, 32}, {32, 32}, {32, 64}, {0, 64}}});
  // White in the first step, so red here proves that Clear removed the old quad.
  EXPECT_EQ(PixelAt({5, 0, 5}), kRed.Packed());
  EXPECT_EQ(PixelAt({-5, 0, -5}), kWhite.Packed());
}

TEST_F(RendererTest, TheOverlayKeepsToItsClipAndStencil) {
  camera.onOverlay.Connect(&camera, [](DrawList& list) {
    const auto corner = [](float size) {
      const std::uint32_t red = kRed.Packed();
      return std::array<FlatVertex, 3>{{{{0, 0}, {}, red}, {{size, 0}, {}, red}, {{0, size}, {}, red}}};
    };
    // The mark writes no colour of its own: a spot inside it stays blue below, since the second
    // triangle is drawn only outside it.
    list.AddTriangles({.stencil = Stencil::Mark}, corner(50));
    list.AddTriangles({.clip = Area{{0, 0}, {100, 50}}, .stencil = Stencil::Outside}, corner(200));
  });
  EXPECT_EQ(PixelAt({-40, 0, -40}), kBlue.Packed());
  // Screen point (40, 30): the sum of 70 is past the mark's slanted edge at 50, and 30 is under
  // the clip's top.
  EXPECT_EQ(PixelAt({-10, 0, -20}), kRed.Packed());  // beside the mark's shape, inside its box
  EXPECT_EQ(PixelAt({40, 0, -40}), kRed.Packed());
  // Screen point (90, 90) is inside the large triangle, as 180 is less than 200, so the clip alone
  // keeps it blue.
  EXPECT_EQ(PixelAt({40, 0, 40}), kBlue.Packed());
}

TEST_F(RendererTest, ABlastShowsAndThenEnds) {
  ParticleEffect& blast = Node::Create("Blast").Add<ParticleEffect>("Particles/blast");
  blast.Play();
  Frames(3);
  EXPECT_TRUE(blast.IsPlaying());
  EXPECT_NE(PixelAt({}), kBlue.Packed());
  Wait(1.2F);
  EXPECT_FALSE(blast.IsPlaying());
  // The background must be back, so no particle may linger once the effect reports its end.
  EXPECT_EQ(PixelAt({}), kBlue.Packed());
}

TEST_F(RendererTest, APortraitCanLieOnTheGroundAsASprite) {
  WorldSprite& sprite = Node::Create("Card").Add<WorldSprite>(Sprite::Load("Atlas/Cards/rifleman"), Vec2(60));
  sprite.GetNode().SetAngles({90, 0, 0});
  const std::uint32_t helmet = PixelAt({0, 0, 23});
  // Red is the lowest byte and blue the third, so the blue background could not pass for the
  // helmet.
  EXPECT_GT(helmet & 0xff, 2 * (helmet >> 16 & 0xff)) << "crimson, at the picture's top";
  // Still within the 60-unit card, whose edge is at 30, so it is the picture's clear corner that
  // lets the background through.
  EXPECT_EQ(PixelAt({-28, 0, 28}), kBlue.Packed());
  sprite.SetAlpha(0);
  EXPECT_EQ(PixelAt({0, 0, 23}), kBlue.Packed());
}

TEST_F(RendererTest, ALineFadesWithItsTint) {
  Line& line = Node::Create("Line").Add<Line>();
  line.points = {{-30, 0, 0}, {30, 0, 0}};
  line.width = 6;
  EXPECT_NE(PixelAt({20, 0, 0}), kBlue.Packed());
  // An alpha below zero must leave the line unseen, just as zero would.
  line.material.SetColor("_TintColor", kWhite.WithAlpha(-0.5F));
  EXPECT_EQ(PixelAt({20, 0, 0}), kBlue.Packed());
}

TEST_F(RendererTest, AClipMovesTheModelAndStopHoldsIt) {
  // Ten pixels to a unit, so that the soldier is large enough to probe.
  camera.viewHeight = 10;
  Node& soldier = Node::Create("Soldier");
  soldier.Add<ModelView>("Model/Unit/rifleman");
  ClipPlayer& player = soldier.Add<ClipPlayer>();
  const Vec3 behind{0, 0, -2.8F};
  EXPECT_EQ(PixelAt(behind), kBlue.Packed());
  for (int frame = 0; frame < 60; ++frame) {
    // Asked for again on every frame: a repeated request must let the clip run on, or the soldier
    // would never get past its start and fall.
    player.CrossFade("die", 0);
    Frames(1);
  }
  EXPECT_NE(PixelAt(behind), kBlue.Packed());

  player.CrossFade("idle", 0.2F);
  // Stop comes before the fade to idle has had a frame. The fallen pose must hold through a wait
  // longer than the fade, instead of the soldier standing up.
  player.Stop();
  Wait(1);
  EXPECT_NE(PixelAt(behind), kBlue.Packed());
}

}  // namespace
}  // namespace ink

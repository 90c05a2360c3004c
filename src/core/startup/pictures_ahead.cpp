#include "core/startup/pictures_ahead.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/render/atlas.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

namespace ink {
namespace {

/// A drawing and the length of its longest side on screen, in pixels of the 750×1334 design screen.
struct Ahead {
  std::string_view path;
  float longest;
};

/// Every drawing of at least 2¹⁶ pixels that a screen shows as it opens, at the sizes it shows them: the wheel's page,
/// rim and disc, the chapters' maps and the event's backdrop, the rays behind the card draw, the wheel's reveals, the
/// victory and the packs, and the card backs, crates and goods that stand on them; and the portraits of the cards'
/// collection with their coloured backs, since each portrait is a model drawn on a worker, a costly picture for its
/// size; and every picture of the store page's first frame that the home screen does not show, since it opens with
/// 38 small ones (0.64 million pixels, a card's portrait among them).
constexpr std::array kPictures{
    Ahead{"Atlas/Wheel/page_bg", 1334},
    Ahead{"Atlas/Wheel/rim", 680},
    Ahead{"Atlas/Wheel/disc", 560},
    Ahead{"Atlas/Common/map_meadow", 1334},
    Ahead{"Atlas/Common/map_desert", 1334},
    Ahead{"Atlas/Common/map_snow", 1334},
    Ahead{"Atlas/Common/map_marsh", 1334},
    Ahead{"Atlas/Common/map_ashland", 1334},
    Ahead{"Atlas/Common/backdrop_hive", 1681},
    Ahead{"Atlas/Common/victory_rays", 1270},
    Ahead{"Atlas/Common/victory_rays", 1008},
    Ahead{"Atlas/Common/victory_rays", 635},
    Ahead{"Atlas/Common/victory_rays", 504},
    Ahead{"Atlas/Common/victory_rays", 400},
    Ahead{"Atlas/Draws/card_back", 430},
    Ahead{"Atlas/Cards/CardBG_3", 342},
    Ahead{"Atlas/Crates/supply crate", 305},
    Ahead{"Atlas/Common/event_beetle", 303},
    Ahead{"Atlas/Common/stage_floor", 635},
    Ahead{"Atlas/Store/glow", 400},
    Ahead{"Atlas/Store/gems_pouch", 280},
    Ahead{"Atlas/Store/pack_beginner", 278},
    Ahead{"Atlas/Store/pack_ink", 278},
    Ahead{"Atlas/Common/tasks_rest", 278},
    Ahead{"Atlas/Cards/flamethrower", 159},
    Ahead{"Atlas/Cards/rpg", 159},
    Ahead{"Atlas/Cards/shield", 159},
    Ahead{"Atlas/Cards/grenadier", 159},
    Ahead{"Atlas/Cards/tank", 159},
    Ahead{"Atlas/Cards/gatling", 159},
    Ahead{"Atlas/Cards/mine", 159},
    Ahead{"Atlas/Cards/sniper", 159},
    Ahead{"Atlas/Cards/jeep", 159},
    Ahead{"Atlas/Cards/barricade", 159},
    Ahead{"Atlas/Cards/tesla_gunner", 159},
    Ahead{"Atlas/Cards/rocket_truck", 159},
    Ahead{"Atlas/Cards/engineer", 159},
    Ahead{"Atlas/Cards/rocket_car", 159},
    Ahead{"Atlas/Cards/ColorBG_0", 150},
    Ahead{"Atlas/Cards/ColorBG_1", 150},
    Ahead{"Atlas/Cards/ColorBG_2", 150},
    Ahead{"Atlas/Cards/ColorBG_3", 150},
    Ahead{"Atlas/Common/ribbon", 200},
    Ahead{"Atlas/Store/clock", 50.8F},
    Ahead{"Atlas/Common/button_blue", 96},
    Ahead{"Atlas/Common/video", 50.8F},
    Ahead{"Atlas/Common/well", 72},
    Ahead{"Atlas/Common/gem", 48},
    Ahead{"Atlas/Cards/tesla_tank", 159},
    Ahead{"Atlas/Common/lock", 120},
    Ahead{"Atlas/Common/panel", 128},
    Ahead{"Atlas/Store/glow", 252},
    Ahead{"Atlas/Common/gem", 60.5F},
    Ahead{"Atlas/Common/goldcoin", 60.5F},
    Ahead{"Atlas/Common/card_pack", 52.4F},
    Ahead{"Atlas/Common/button_green", 96},
    Ahead{"Atlas/Store/pack_ultimate", 220},
    Ahead{"Atlas/Common/double_coin", 48},
    Ahead{"Atlas/Common/nuke", 56},
    Ahead{"Atlas/Store/pack_noads", 160},
    Ahead{"Atlas/Common/ink", 60.5F},
    Ahead{"Atlas/Store/glow", 200},
    Ahead{"Atlas/Store/pack_double_coin", 180},
    Ahead{"Atlas/Common/double_coin", 60.5F},
    Ahead{"Atlas/Common/badge", 76.2F},
    Ahead{"Atlas/Store/pack_nuke", 180},
    Ahead{"Atlas/Store/cards_free", 180},
    Ahead{"Atlas/Common/button_grayS", 96},
    Ahead{"Atlas/Store/cards_gem", 180},
    Ahead{"Atlas/Store/cards_commander", 180},
    Ahead{"Atlas/Store/cards_ten", 180},
    Ahead{"Atlas/Store/gems_small", 150},
    Ahead{"Atlas/Common/badge_red", 72},
    Ahead{"Atlas/Store/gems_large", 150},
    Ahead{"Atlas/Store/coins_small", 150},
    Ahead{"Atlas/Common/goldcoin", 48},
    Ahead{"Atlas/Store/coins_bag", 150},
    Ahead{"Atlas/Store/coins_chest", 150},
    Ahead{"Atlas/Store/top_bar", 128},
    Ahead{"Atlas/Common/close", 111},
};

/// So many pixels are rasterised in a frame of the loading screen, over the picture workers.
constexpr float kPixelsPerFrame = 2.5e6F;

}  // namespace

bool PicturesAhead::MakeSome() {
  if (Renderer::Current() == nullptr) next = kPictures.size();
  if (next >= kPictures.size()) return false;
  Sprite::Gathering gathering;
  float pixels = 0;
  for (; next < kPictures.size() && pixels < kPixelsPerFrame; ++next) {
    const Sprite sprite = Sprite::Find(kPictures[next].path);
    if (!sprite) continue;
    const Vec2 native = sprite.NativeSize();
    const float shown = kPictures[next].longest / std::max(native.x, native.y);
    sprite.Rasterised(Canvas::PixelsPerUnit() * shown);
    pixels += native.x * native.y * shown * shown;
  }
  gathering.Finish();
  return next < kPictures.size();
}

void PicturesAhead::MakeAll() {
  while (MakeSome()) {
  }
  Renderer* renderer = Renderer::Current();
  if (renderer == nullptr || uploaded) return;
  uploaded = true;
  Atlas::Instance().Reserve();
  for (const Texture* page : Atlas::Instance().Pages()) renderer->Upload(*page);
}

}  // namespace ink

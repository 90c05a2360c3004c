#include <cmath>
#include <string>

#include "content/ui/kit/kit.h"
#include "content/ui/offers.h"
#include "home/home_ui.h"
#include "platform/ui/ui_clip.h"
#include "store/offers/free_coin_script.h"
#include "store/offers/treasure_script.h"

namespace ink::content {
namespace {

constexpr Vec2 kCrateSize{116, 104};
constexpr Vec2 kParachuteSize{170, 250};
/// Where the canopy's lines start below the top, and how far down they run to the sack.
constexpr float kLineTop = -94;
constexpr float kLineDrop = 50;

}  // namespace

Button& AddCrateSlot(Node& crates, std::string name, const Place& place, int type) {
  // The slot itself is clear: the glow lies behind the crate, and the crate alone rattles.
  Button& slot = AddIconButton(crates, std::move(name), place, "Atlas/Offers/crate_glow");
  Node& node = slot.GetNode();
  node.Require<Image>().color = kClear;
  auto& script = node.Add<TreasureScript>();
  script.type = type;
  Node& glow = AddIcon(node, "boxBG", At(0, 14, 168, 168), "Atlas/Offers/crate_glow").GetNode();
  script.boxBG = glow;
  Node& crate = AddIcon(node, "icon", At(0, 14, kCrateSize.x, kCrateSize.y),
                        type == TreasureScript::kPrime ? "Atlas/Crates/supply crateP" : "Atlas/Crates/supply crate")
                    .GetNode();
  auto& rattle = node.Add<UiClip>();
  rattle.Animate(crate, UiClip::Property::Turn,
                 {{0, 0}, {0.08F, -9}, {0.16F, 8}, {0.24F, -6}, {0.32F, 4}, {0.4F, 0}, {2.4F, 0}});
  rattle.Animate(glow, UiClip::Property::Scale, {{0, 0.9F}, {1.2F, 1.08F}, {2.4F, 0.9F}});
  script.boxAnim = rattle;
  Node& badge = AddPanel(node, "countBadge", At(kTopRight, -6, -12, 48, 44), "badge_red").GetNode();
  script.countText = AddLabel(badge, "countText", Fill(4, 2, 4, 6), {.size = 28});
  Node& pill = AddPanel(node, "timePill", At(kBottom, 0, 14, 150, 40), "pill").GetNode();
  script.timeText = AddLabel(pill, "timeText", Fill(8, 3, 8, 6), {.size = 24, .color = kAmber});
  return slot;
}

void AddFreeCoin(Node& home, HomeUI& ui) {
  Node& node = AddBox(home, "freeCoin", At(kTop, 0, FreeCoinScript::kStartY, kParachuteSize.x, kParachuteSize.y));
  // Beneath the rest of the home screen, so that it comes down from behind the balances and the level strip rather
  // than across them.
  node.MoveFirst();
  auto& script = node.Add<FreeCoinScript>();
  ui.freeCoin = node;
  Node& container = AddBox(node, "containerBtn", Fill());
  script.containerBtn = container;
  // The canopy hangs from its rim, so that it turns and breathes about the lines.
  Node& canopy = AddBox(container, "parachute", At(kTop, 0, -100, 170, 102));
  canopy.GetRect().SetPivot({0.5F, 0});
  AddIcon(canopy, "canopy", Fill(), "Atlas/Offers/parachute");
  script.parachute = canopy;
  // The lines run from the canopy's rim to the neck of the sack.
  struct Line {
    float top, bottom;
  };
  for (const Line line : {Line{-72, -26}, Line{-28, -9}, Line{28, 9}, Line{72, 26}}) {
    const float across = line.top - line.bottom;
    const float length = std::hypot(across, kLineDrop);
    auto& cord = AddBox(container, "line", At(kTop, (line.top + line.bottom) / 2, kLineTop - kLineDrop / 2, 3, length))
                     .Add<Image>();
    cord.color = kCream;
    cord.GetNode().SetLocalAngles({0, 0, -Degrees(std::atan2(across, kLineDrop))});
  }
  AddIcon(container, "sack", At(kBottom, 0, 56, 104, 104), "Atlas/Offers/coin_sack");
  Node& pill = AddPanel(container, "coinPill", At(kBottom, 0, 14, 150, 48), "pill").GetNode();
  script.coinText = AddLabel(pill, "coinText", Fill(8, 3, 8, 7), {.size = 32, .color = Color::Hex(0xffd23f)});
  Button& tap = AddIconButton(container, "ClickedBtn", Fill(), "Atlas/Offers/crate_glow");
  tap.GetNode().Require<Image>().color = kClear;
  script.ClickedBtn = tap;
  container.SetActive(false);
}

}  // namespace ink::content

/*
 * Sends reward icons bursting out from a start point and then flying to a target, refreshing the
 * crate buttons as each one finishes. The three Collect functions choose the template and pass it
 * to FlyToTop, which gives each copy its own tween sequence: burst, wait, flight and a short rest.
 */
#include "home/collect_effect.h"

#include "battle_ui/main_canvas.h"
#include "home/home_ui.h"
#include "home/treasure_icon.h"
#include "platform/base/failure.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace ink {
namespace {

constexpr float kSpreadPerIcon = 0.022F;
constexpr float kLeastSpread = 0.5F;  ///< world units round the start that the icons burst into
constexpr float kBurstSeconds = 0.2F;
constexpr float kWaitBase = 0.3F;
constexpr float kStagger = 0.03F;  ///< seconds more of flight for each later icon
constexpr float kShortestFlight = 0.3F;
constexpr float kLongestFlight = 1;
constexpr float kRest = 0.1F;

Node& FlyCanvas() {
  Node* found = Scene::Instance().Find("/Canvas/FlyCoinCanvas");
  if (found == nullptr) Fail("the root canvas has no FlyCoinCanvas");
  return *found;
}

/// Refreshes the crate buttons once an icon has landed.
struct Landing : Object {
  static Landing& Instance() { return PerRun<Landing>(); }
  void Landed() const {
    // The flight may outlast the home screen, so both the canvas and its homeUI are tested.
    if (const Ref<MainCanvas> canvas = MainCanvas::Instance(); canvas && canvas->homeUI) canvas->homeUI->ShowTreasure();
  }
};

}  // namespace

void CollectEffect::FlyToTop(Vec3 startPos, Vec3 endPos, int num, const Template& icon, Node& parent) {
  // A num of 0 or less makes no icons, and so brings no crate refresh either.
  const int count = std::min(num, kMostIcons);
  // Ten icons would give 0.22, so the floor of 0.5 applies; the product passes it only from 23
  // icons.
  const float spread = std::max(kSpreadPerIcon * static_cast<float>(count), kLeastSpread);
  Random& random = Random::Cosmetic();
  for (int i = 0; i < count; ++i) {
    const float rx = random.Float(-spread, spread);
    const float ry = random.Float(-spread, spread);
    Node& copy = icon.MakeAt({startPos.x, startPos.y, 0}, &parent);
    // Icons thrown farther wait longer: 0.3 s at the centre, about 0.42 s at a distance of 0.5.
    const float wait = kWaitBase * std::pow(2.F, std::sqrt(rx * rx + ry * ry));
    // At a spread of 0.5 the first icon flies for 0.5 s and the eleventh for 0.8 s, up to the cap
    // of 1 s.
    const float flight = std::max(std::min(spread + kStagger * static_cast<float>(i), kLongestFlight), kShortestFlight);
    // The sequence belongs to the run, so that the crates are refreshed even when something else took the icon away.
    Tween::Sequence(Landing::Instance(),
                    {Tween::Move(copy, {startPos.x + rx, startPos.y + ry, 0}, kBurstSeconds).Unscaled(),
                     Tween::Move(copy, {endPos.x, endPos.y, 0}, flight).Delay(wait).Eased(Ease::InCubic).Unscaled(),
                     Tween::Wait(copy, kRest).Unscaled()})
        .Unscaled()
        .Then({&Landing::Instance(), [target = Ref<Node>(copy)] {
                 // The icon may already be gone, so the reference is tested; the refresh follows
                 // either way.
                 if (target) target->Destroy();
                 Landing::Instance().Landed();
               }});
  }
}

void CollectEffect::CollectCoin(Vec3 startPos, Vec3 endPos, int num) {
  FlyToTop(startPos, endPos, num, Template::Load("Effect/gold"), FlyCanvas());
}

void CollectEffect::CollectDiam(Vec3 startPos, Vec3 endPos, int num) {
  FlyToTop(startPos, endPos, num, Template::Load("Effect/diam"), FlyCanvas());
}

void CollectEffect::CollectTreasure(Vec3 startPos, Vec3 endPos, int treasureType) {
  const Template& icon = Template::Load("Effect/treasure");
  // Set before FlyToTop makes the copy, so the kind is already in place when the icon appears.
  TreasureIcon::SetKind(treasureType);
  FlyToTop(startPos, endPos, 1, icon, FlyCanvas());
}

}  // namespace ink

#include "driver/monkey.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "battle/fight_manager.h"
#include "driver/driver.h"
#include "platform/base/failure.h"
#include "platform/host/screen.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/pointer_router.h"

namespace ink {
namespace {

constexpr std::uint64_t kOwnStream = 0x6d6f6e6b6579;  // keeps its draws apart from a driver of the same seed
constexpr float kPatience = 60;                       ///< seconds with nothing to press before it calls a dead end
constexpr float kLookAgain = 0.5F;                    ///< seconds it waits when nothing can be pressed
/// The one control that ends the game: pressed, the process would be gone and the run with it.
constexpr std::string_view kWayOut = "quitBtn";

/// The shares of the actions, in order; what is left over changes what videos do.
constexpr double kPressShare = 0.70;
constexpr double kTapAnywhereShare = 0.08;
constexpr double kStrokeShare = 0.10;
constexpr double kBackShare = 0.03;
constexpr double kWaitShare = 0.06;
constexpr double kTwiceShare = 0.10;  ///< of the presses, the ones that come twice
constexpr int kQuickTries = 12;

/// The active controls, whether a touch reaches them now or not.
std::vector<Node*> Controls() {
  std::vector<Node*> controls;
  for (Node* root : Scene::Instance().Roots()) {
    root->Visit([&controls](Node& node) {
      if (node.IsActiveInHierarchy() && PointerRouter::PressTargetOf(&node) == &node && node.Name() != kWayOut) {
        controls.push_back(&node);
      }
    });
  }
  return controls;
}

/// A point on the screen, from the top left as the driver's are.
Vec2 AnyPoint(Random& random) {
  const Vec2 size(Screen::Instance().size);
  return {random.Float(0, size.x), random.Float(0, size.y)};
}

}  // namespace

bool IsBalance(std::string_view key) {
  // The lessons' counters hold -1 once they are done.
  return key == "Coin" || key == "Diam" || (key.find("Count") != std::string_view::npos && !key.starts_with("Guide"));
}

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed ^ kOwnStream) {}

Monkey::Result Monkey::Play(int actions) {
  Result result;
  while (result.actions < actions) {
    const bool wasFighting = FightManager::Instance().isFightStart;
    Act(result);
    ++result.actions;
    if (!wasFighting && FightManager::Instance().isFightStart) ++result.fights;
    CheckBalances(result.actions);
  }
  return result;
}

void Monkey::Act(Result& result) {
  // A control is picked before it is known to be reachable, since finding what covers each one costs a walk of the
  // whole interface; after a few misses every control is tried.
  std::vector<Node*> controls = Controls();
  std::optional<Vec2> press;
  for (int tries = 0; !press && !controls.empty(); ++tries) {
    const int pick = tries < kQuickTries ? random.Int(0, static_cast<int>(controls.size())) : 0;
    press = Driver::TapPoint(*controls[pick]);
    controls.erase(controls.begin() + pick);
  }
  WatchForDeadEnd(press.has_value());
  if (!press) {
    driver.Wait(kLookAgain);
    return;
  }
  const double roll = random.Unit();
  double share = kPressShare;
  if (roll < share) {
    driver.Tap(*press);
    if (random.Unit() < kTwiceShare) driver.Tap(*press);
    ++result.presses;
    return;
  }
  if (roll < (share += kTapAnywhereShare)) return driver.Tap(AnyPoint(random));
  if (roll < (share += kStrokeShare)) {
    driver.Drag(AnyPoint(random), AnyPoint(random), random.Float(0.15F, 0.5F));
    ++result.strokes;
    return;
  }
  if (roll < (share += kBackShare)) return driver.Back();
  if (roll < (share += kWaitShare)) return driver.Wait(random.Float(0.1F, 1.5F));
  constexpr LocalPublisher::VideoMode kModes[] = {LocalPublisher::VideoMode::Watch, LocalPublisher::VideoMode::Fail,
                                                  LocalPublisher::VideoMode::None};
  driver.GetGame().GetPublisher().videoMode = kModes[random.Int(0, std::size(kModes))];
}

void Monkey::WatchForDeadEnd(bool somethingPressable) {
  if (somethingPressable) {
    stuckSeconds = 0;
    return;
  }
  stuckSeconds += kLookAgain;
  if (stuckSeconds >= kPatience) {
    Fail("for {} s nothing could be pressed in the scene {}", kPatience, Scene::Instance().ActiveName());
  }
}

void Monkey::CheckBalances(int done) {
  for (const auto& [key, value] : KeyValueStore::Instance().All()) {
    const int* number = std::get_if<int>(&value);
    if (number != nullptr && IsBalance(key) && *number < 0) Fail("after {} actions, {} is {}", done, key, *number);
  }
}

}  // namespace ink

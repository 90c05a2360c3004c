#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace ink {

class Driver;

/// Where and how a walk plays: the language's tag ("en", "zh-Hans"), the screen in pixels, and whether it draws.
struct WalkSetting {
  std::string language = "en";
  IVec2 size{750, 1334};
  bool draws = false;
};

/// Called at each stop, with the driver that reached it and the stop's name, "journey/stop".
using WalkStop = std::function<void(Driver&, std::string_view)>;

/// Every screen and pop-up of the game, each reached as a player would from a booted save, in journeys of a few
/// screens that each begin with a fresh save. The tour pictures each stop and the text test reads it.
class ScreenWalk {
 public:
  /// The journeys' names, in the order in which Walk takes them.
  static std::span<const std::string_view> Journeys();
  /// Plays one journey; a step that cannot be taken is a Failure that names it.
  static void Walk(std::string_view journey, const WalkSetting& setting, const WalkStop& stop);
  /// Plays every journey.
  static void WalkAll(const WalkSetting& setting, const WalkStop& stop);
};

}  // namespace ink

#pragma once

#include <string_view>

#include "platform/base/per_run.h"

namespace ink {

/// The switches that choose table variants and features. Only the developer panel changes any of them.
class ABTest {
 public:
  struct PlayerConfig {
    int bonusLevelDiffculty = 0;  ///< 1: the second table of bonus bosses
  };
  struct FixPlayerConfig {
    int specialLevel = 1;  ///< 1: the level table with scene skills
    int dailyMission = 0;
    int storeFreeGems = 0;  ///< 1: the store offers free gems instead of a free card
    int bigMap = 1;         ///< 1: fights start from the chapter map
    int adsAlert = 0;       ///< 1: a defeat may open the no-ads offer
    int bonusLevel = 1;     ///< 1: bonus levels are offered
    int platform = 1;
    int haveBanner = 1;
  };

  static PlayerConfig& Config() { return PerRun<PlayerConfig>(); }
  static FixPlayerConfig& FixedConfig() { return PerRun<FixPlayerConfig>(); }
  /// The folder of the tables that differ by platform.
  static std::string_view PlatformString() { return FixedConfig().platform != 0 ? "android" : "ios"; }
  static void RemoteABConfig() {}
};

}  // namespace ink

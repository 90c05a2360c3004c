#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace ink {

/// The two coin packs that the store and the coin pop-up both sell: the middle one for gems and the large one for
/// two videos. The first purchase of each pays its coins twice.
class CoinPacks {
 public:
  static constexpr int kVideosForLarge = 2;

  /// Whether the first purchase's bonus is still to come.
  static bool MiddleBonusAhead();
  static bool LargeBonusAhead();

  /// Sells the middle pack for `price` gems: the not-enough-gems toast when short; else the coins it paid, counted.
  static int BuyMiddle(int price, int coins);

  /// What a video for the large pack came to.
  enum class Video { Failed, Counted, Granted };
  /// One video toward the large pack: the video-failed toast on failure; the second watched video pays `coins`.
  /// `answered` runs in the frame of the answer, with the coins paid (0 unless granted).
  static void WatchForLarge(int coins, Object* owner, std::function<void(Video, int paid)> answered);
};

}  // namespace ink

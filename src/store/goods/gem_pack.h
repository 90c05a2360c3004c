#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace ink {

/// The normal gem pack, which the store and the gem pop-up both sell for a video. Each pack bought makes the next
/// one larger, the very first pays twice, every sixth is a gift that needs no video, and a day sells a limited number.
class GemPack {
 public:
  static constexpr int kGrowthPerPack = 5;  ///< gems more in each pack than in the one before
  static constexpr int kGiftEvery = 6;
  static constexpr int kPerDay = 30;

  /// The day's packs are sold; the daily reset starts the count again.
  static bool SoldOutToday();
  /// Whether the first purchase's bonus is still to come.
  static bool BonusAhead();
  /// The next pack is a gift: the 6th, 12th, 18th ...
  static bool NextIsGift();
  /// Gems in the next pack, not counting the first purchase's bonus.
  static int NextAmount(int baseGems);

  /// What a sale tells its screen once the gems are paid: how many, and whether they came as the gift.
  using Granted = std::function<void(int gems, bool gift)>;
  /// Sells the next pack: the sold-out toast; or the gift through a one-button dialog; or a video behind the blocking
  /// overlay, with the purchase toast on success and the video-failed toast otherwise. `granted` runs in the frame
  /// that pays, while `owner` lives.
  static void Buy(int baseGems, Object* owner, Granted granted);

 private:
  /// Pays the pack and counts it, in one frame.
  static int Pay(int baseGems);
};

}  // namespace ink

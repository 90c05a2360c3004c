#pragma once

#include <functional>

#include "data/enums.h"
#include "platform/scene/object.h"

namespace ink {

/// A bundle that the store and its own pop-up both sell once, for three videos counted across openings: gems, coins
/// and a card draw from the bundle's pool.
class Bundle {
 public:
  static constexpr int kVideos = 3;

  static const Bundle kBeginner;
  static const Bundle kCommander;

  const char* product;
  Enums::GetCardType pool;

  bool Bought() const;
  /// Videos watched toward it so far.
  int Videos() const;

  /// What a video for the bundle came to.
  enum class Video { Failed, Counted, Granted };
  /// One video toward the bundle, behind the blocking overlay: the purchase-failed toast on failure; the third watched
  /// video pays `gems` and `coins`, marks the bundle bought, shows the purchase toast and opens the draw, all in one
  /// frame. `answered` runs in the frame of the answer while `owner` lives. Does nothing once bought.
  void Buy(int gems, int coins, Object* owner, std::function<void(Video)> answered) const;

 private:
  void SetVideos(int videos) const;
};

}  // namespace ink

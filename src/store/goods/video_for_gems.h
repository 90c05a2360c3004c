#pragma once

#include "platform/scene/node.h"

namespace ink {

/// The reward for watching videos anywhere: every watched video fills one of five marks, and the fifth is worth
/// gems, paid by the pop-ups that show the marks.
class VideoForGems {
 public:
  static constexpr int kVideos = 5;
  static constexpr int kIcons = 20;

  /// Gems that five videos are worth.
  static int Reward();
  /// Lights the filled picture (each mark's first child) of the first marks, one per video watched.
  static void ShowProgress(Node& row);
  /// Pays the reward once five videos are watched, flying gems from `from` to the home screen's counter, and empties
  /// the marks. Returns whether it paid.
  static bool Payout(const Node& from, Node& row);
};

}  // namespace ink

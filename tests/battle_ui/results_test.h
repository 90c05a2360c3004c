#pragma once

#include "battle/fight_manager.h"
#include "battle_ui/lucky_slider.h"
#include "platform/publisher/local_publisher.h"
#include "support/play_test.h"

namespace ink {

/// A fight that has just ended, and the screen that pays for it.
class ResultTest : public PlayTest {
 protected:
  using VideoMode = LocalPublisher::VideoMode;

  /// Sets up the end of a normal fight of `level` that earned `fightCoins`.
  void EndedLevel(int level, float fightCoins, VideoMode videos = VideoMode::Watch);
  void Videos(VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }

  /// Whether it can be seen: it and everything above it are active.
  static bool Shown(const Node& node) { return node.IsActiveInHierarchy(); }
  static bool Shown(const Component& part) { return part.GetNode().IsActiveInHierarchy(); }

  /// Stops the bar's arrow on the middle of the first segment that gives `times`.
  static void StopArrowOn(LuckySlider& slider, float times);
};

}  // namespace ink

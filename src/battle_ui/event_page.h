#pragma once

#include <limits>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Button;
class Image;
class Text;

/// The challenge event: from level 21 on, a stock of tries at its endless waves, which refills some hours after the
/// first try taken from a full stock.
class EventPage : public Component {
 public:
  /// The event opens after the first chapter.
  static constexpr int kLockedUpTo = 20;
  /// On a tall screen the page's top lies lower, clear of the camera's notch.
  static constexpr float kTallTopDrop = 60;
  /// Units of room round the refill countdown's text.
  static constexpr float kTimePadding = 20;

  // Set by the template.
  Ref<Node> BG;
  Ref<Text> timeText;
  Ref<Node> TimeBox;
  Ref<Text> countText;
  Ref<Text> diamCountText;
  Ref<Text> heroCountText;
  Ref<Text> diamText;
  Ref<Text> coinText;
  Ref<Button> fightBtn;
  Ref<Button> backBtn;
  Ref<Node> eventMask;
  SpriteAtlas atlas;  ///< "button_green" and "button_grayS"

  /// The stock that a refill gives.
  static int FreeTries();
  /// Seconds until the stock refills; 0 or less once it may.
  static int SecondsToRefill();

  void InitPage();
  void FightClick();
  void CloseClick();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowTime();
  int shownSeconds = std::numeric_limits<int>::min();
};

}  // namespace ink

#pragma once

#include <optional>

#include "core/scene_singleton.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace ink {

class Image;

/// A marker that shows where the finger touches, for screen recordings of test builds: it appears where a touch goes
/// down, follows it, and flashes its tap look when the touch was a tap rather than a drag.
class CustomCursor : public SceneSingleton<CustomCursor> {
 public:
  static constexpr float kFadeSeconds = 0.1F;
  static constexpr float kLingerSeconds = 0.1F;  ///< before the marker fades after a release
  static constexpr float kTapSlack = 10;         ///< units a touch may travel and still be a tap

  // Set by the template.
  Sprite defaultHand;
  Sprite clickHand;

  Ref<Image> image;
  Vec2 downPos;  ///< where the touch went down, in the parent's space
  bool isClick = false;

  /// Whether the marker's image is on.
  bool Enable() const;
  void SetEnable(bool value);

  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Show(const Sprite& sprite);
  /// The touch in the parent's space, if it lies on the screen's canvas.
  std::optional<Vec2> TouchPoint() const;
  void MoveTo(Vec2 point);

  Tween fade;
};

}  // namespace ink

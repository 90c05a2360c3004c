/*
 * Turns the pointer's state on each frame into the marker's place, sprite and opacity. A press
 * records downPos and sets isClick, movement while held can clear it, and the release reads it to
 * choose the sprite. Press and release share one fade tween, stopped before the next starts so
 * that two do not pull at the alpha together.
 */
#include "home/custom_cursor.h"

#include "platform/host/input.h"
#include "platform/scene/rect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ink {

void CustomCursor::OnWake() {
  SceneSingleton::OnWake();
  if (!IsAlive()) return;
  image = GetNode().Require<Image>();
}

bool CustomCursor::Enable() const { return image->IsEnabled(); }
void CustomCursor::SetEnable(bool value) { image->SetEnabled(value); }

void CustomCursor::OnFirstFrame() {
  Show(defaultHand);
  image->color = kWhite.WithAlpha(0);
}

void CustomCursor::Show(const Sprite& sprite) {
  image->sprite = sprite;
  image->SetNativeSize();
}

std::optional<Vec2> CustomCursor::TouchPoint() const {
  const Node* parent = GetNode().Parent();
  return parent != nullptr ? Canvas::ScreenToLocal(*parent, Input::Pointer()) : std::nullopt;
}

void CustomCursor::MoveTo(Vec2 point) { GetNode().GetRect().SetAnchoredPosition(point); }

void CustomCursor::OnFrame() {
  if (!image->IsEnabled()) return;
  // The marker keeps to the real clock, so that it also shows while the game is frozen.
  if (Input::Pressed()) {
    isClick = true;
    Show(defaultHand);
    fade.Stop();
    fade = Tween::Fade(*image, 1, kFadeSeconds).Unscaled();
    if (const std::optional<Vec2> point = TouchPoint()) {
      MoveTo(*point);
      downPos = *point;
    }
  } else if (Input::Held()) {
    if (const std::optional<Vec2> point = TouchPoint()) {
      MoveTo(*point);
      const Vec2 moved = *point - downPos;
      // Squared lengths are compared, so a move of (6, 8) gives 100 and already counts as a drag;
      // returning to downPos does not make it a tap again.
      if (glm::dot(moved, moved) >= kTapSlack * kTapSlack) isClick = false;
    }
  }
  if (Input::Released()) {
    if (isClick) Show(clickHand);
    fade.Stop();
    fade = Tween::Fade(*image, 0, kFadeSeconds).Delay(kLingerSeconds).Unscaled();
  }
}

}  // namespace ink

/*
 * Starts a shrink from 1.5 times size, a rise and a late fade together on the label's first frame.
 */
#include "content/effects/rising_label.h"

#include "platform/tween/tween.h"

namespace ink::content {

void RisingLabel::OnFirstFrame() {
  constexpr float kRise = 70;  // canvas pixels in the label's second
  constexpr float kPopScale = 1.5F;
  constexpr float kPopSeconds = 0.18F;
  constexpr float kRiseSeconds = 0.9F;
  constexpr float kFadeDelay = 0.5F;
  body->SetLocalScale(kPopScale);
  Tween::Scale(*body, 1, kPopSeconds).Eased(Ease::OutBack);
  Tween::AnchoredMoveY(*body, body->GetRect().AnchoredPosition().y + kRise, kRiseSeconds).Eased(Ease::OutCubic);
  // Waits 0.5 s and lasts 0.4 s, so it ends with the rise.
  Tween::Fade(*text, 0, kRiseSeconds - kFadeDelay).Delay(kFadeDelay);
}

}  // namespace ink::content

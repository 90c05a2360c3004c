/*
 * Opens pop-ups and fades covers with tweens on unscaled time, which a time scale of zero doesn't
 * stop.
 */
#include "core/widgets/ui_pop_anim.h"

#include "platform/tween/tween.h"

namespace ink {

void UIPopAnim::Show(Graphic& mask, Node& container, Empty4Raycast* block, Callback<> callback, float maskAlpha) {
  constexpr Vec2 kBlockSize{3000};
  constexpr float kDelay = 0.05F;
  constexpr float kSeconds = 0.23F;

  if (block != nullptr) {
    block->GetRect().SetSize(kBlockSize);
    block->SetActive(true);
    block->raycastTarget = true;
  }
  // A tween left from an earlier opening would keep changing the scale and colour that are set
  // below.
  Tween::StopAll(mask);
  Tween::StopAll(container);
  mask.raycastTarget = true;
  mask.color = kBlack.WithAlpha(maskAlpha);
  container.SetLocalScale(0);

  // Input is released before the callback runs, and the callback runs also when there was no
  // block.
  const auto finish = [blocker = Ref(block), callback = std::move(callback)] {
    if (blocker) blocker->SetActive(false);
    callback();
  };
  Tween::Scale(container, 1, kSeconds).Delay(kDelay).Eased(Ease::OutBack).Unscaled().Then({&container, finish});
}

void UIPopAnim::FullScreenShow(Image& block) {
  constexpr float kSeconds = 0.8F;
  block.SetActive(true);
  Tween::Fade(block, 0, kSeconds).Unscaled().Then({&block, [&block] { block.SetActive(false); }});
}

}  // namespace ink

/*
 * Turns clicks into activations while the control is running and neither it nor an enabled canvas
 * group at or above its node forbids it, and changes the inherited appearance to show its state.
 */
#include "platform/ui/controls/control.h"

#include "platform/ui/canvas.h"

namespace ink {
namespace {
constexpr float kPressedZoom = 0.94F;
constexpr Color kPressedTint{0.88F, 0.88F, 0.9F, 1};
constexpr Color kDisabledTint{0.62F, 0.62F, 0.68F, 1};
}  // namespace

bool Control::IsInteractable() const {
  for (const Node* each = &GetNode(); each != nullptr; each = each->Parent()) {
    const auto* group = each->Get<CanvasGroup>();
    if (group != nullptr && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

void Control::OnClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) Activate();
}

void Control::Modify(Appearance& appearance) const {
  if (!showsState) return;
  if (!interactable) {
    appearance.tint = appearance.tint * kDisabledTint;
  } else if (held) {
    appearance.tint = appearance.tint * kPressedTint;
    // Holds the centre still: at zoom 1, a centre at 100 lands on 0.94 * 100 + 6 = 100. It needs
    // the zoom from before the next line.
    appearance.shift += Canvas::ScreenArea(GetNode()).Center() * (appearance.zoom * (1 - kPressedZoom));
    appearance.zoom *= kPressedZoom;
  }
}

}  // namespace ink

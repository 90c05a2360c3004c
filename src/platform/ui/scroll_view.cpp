/*
 * Moves the content by one coordinate of its local position, which dragging, the wheel, Reveal and
 * coasting all write through SetOffset. A drag also estimates a velocity, which OnAfterFrame
 * spends by coasting once the drag is over. OnAfterFrame compares offsets rather than trusting the
 * movers to report, so it notices moves made by other code too.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace ink {
namespace {
constexpr float kWheelStep = 110;  // units a notch
constexpr float kRestingSpeed = 8;
/// How far the content follows a drag beyond its end.
constexpr float kStretch = 0.35F;
// Shares for each frame.
constexpr float kSpeedKept = 0.96F;
constexpr float kSpeedKeptBeyondEnd = 0.55F;
constexpr float kSpringBack = 0.2F;
constexpr float kSpeedSmoothing = 0.4F;
}  // namespace

void ScrollView::SetOffset(float offset) {
  Vec3 position = content->LocalPosition();
  position[Axis()] = offset;
  content->SetLocalPosition(position);
}

float ScrollView::Clamped(float offset) const {
  const Area view = GetRect().LocalArea();
  const Area inner = content->GetRect().LocalArea();
  // With a view from 0 to 100 and content from 0 to 300, the offset ranges from -200 to 0. Content
  // from 0 to 60 gives 40 and 0, an inverted range that std::clamp must not be given.
  const float farEnds = view.max[Axis()] - inner.max[Axis()];
  const float nearEnds = view.min[Axis()] - inner.min[Axis()];
  // Content shorter than the view rests at the left, or at the top.
  if (farEnds > nearEnds) return horizontal ? nearEnds : farEnds;
  return std::clamp(offset, farEnds, nearEnds);
}

float ScrollView::Along(Vec2 screenPoint) const {
  return Canvas::ScreenToLocal(GetNode(), screenPoint).value_or(Vec2(0))[Axis()];
}

void ScrollView::Reveal(Node& target) {
  const Area view = GetRect().LocalArea();
  const Area shown = Canvas::ScreenArea(target);
  const float forward = std::max(view.min[Axis()] - Along(shown.min), 0.F);
  const float back = std::max(Along(shown.max) - view.max[Axis()], 0.F);
  SetOffset(Clamped(Offset() + forward - back));
  StopMovement();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging = IsRunning();
  // Measured from the present offset, so the content does not jump to the pointer when the drag
  // begins.
  grip = Offset() - Along(event.position);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const float wanted = Along(event.position) + grip;
  // Within the range both ends of the Lerp are equal; a pull 100 units beyond the end shows as 35.
  const float offset = Lerp(Clamped(wanted), wanted, kStretch);
  velocity = Lerp(velocity, (offset - Offset()) / Time::kFrame, kSpeedSmoothing);
  SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
  if (!IsRunning()) return;
  SetOffset(Clamped(Offset() + notches * (horizontal ? kWheelStep : -kWheelStep)));
  StopMovement();
}

void ScrollView::Coast() {
  const float free = Offset() + velocity * Time::kFrame;
  const float rest = Clamped(free);
  velocity *= rest == free ? kSpeedKept : kSpeedKeptBeyondEnd;
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  // The spring alone would only approach the end: 10 units beyond become 8, then 6.4. The last
  // half unit is therefore skipped.
  const float offset = std::abs(rest - free) < 0.5F ? rest : Lerp(free, rest, kSpringBack);
  if (offset != Offset()) SetOffset(offset);
}

void ScrollView::OnAfterFrame() {
  if (!dragging) Coast();
  if (lastOffset == Offset()) return;
  lastOffset = Offset();
  onScrolled.Emit();
}

void ScrollView::OnDisabled() {
  dragging = false;
  StopMovement();
}

}  // namespace ink

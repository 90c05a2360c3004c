#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/pointer_listener.h"

namespace ink {

/// Slides its content behind its own rectangle along one axis: by drag, with inertia and elastic ends, or by wheel.
/// Code may move the content too. Disabled, it leaves the content wherever that is.
class ScrollView : public Component, public DragListener {
 public:
  /// A child of this node.
  Ref<Node> content;
  bool horizontal = false;
  /// Emitted in the first frame, and in each one in which the content has moved.
  Signal<> onScrolled;

  /// Scrolls just far enough to show a node of the content.
  void Reveal(Node& target);
  void StopMovement() { velocity = 0; }

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& /*event*/) override { dragging = false; }
  void OnWheel(float notches) override;
  void OnAfterFrame() override;
  void OnDisabled() override;

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  float Offset() const { return content->LocalPosition()[Axis()]; }
  void SetOffset(float offset);
  /// The nearest offset at which the content leaves no gap in the view.
  float Clamped(float offset) const;
  float Along(Vec2 screenPoint) const;
  void Coast();

  bool dragging = false;
  float grip = 0;      ///< the content's offset from the pointer
  float velocity = 0;  ///< units a second
  std::optional<float> lastOffset;
};

}  // namespace ink

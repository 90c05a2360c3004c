// The pointer's events go to the nearest node, from the one that was hit upward, that has a running listener of the
// kind; there, to every such listener, the last added first.
#pragma once

#include "platform/base/math.h"

namespace ink {

struct PointerEvent {
  Vec2 position;  ///< pixels
  Vec2 pressPosition;
};

/// A component that hears presses and clicks.
class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnPress(const PointerEvent& /*event*/) {}
  /// The press has ended: by a release anywhere, or because a drag took it over.
  virtual void OnRelease(const PointerEvent& /*event*/) {}
  /// The press was released over the same node.
  virtual void OnClick(const PointerEvent& /*event*/) {}
};

/// A component that hears drags and the mouse wheel. A drag cancels the press that it grew from.
class DragListener {
 public:
  virtual ~DragListener() = default;
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace ink

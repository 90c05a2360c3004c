/*
 * Lays out a rectangle from its parent's area and writes the result into the node's local
 * position. Setters store a value and call Refresh, which recomputes the anchor point and size and
 * descends to the children only when the size changed.
 */
#include "platform/scene/rect.h"

#include "platform/scene/node.h"

namespace ink {

Rect::Rect(Node& node) : node(node) {}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void Rect::SetPivot(Vec2 value) {
  if (pivot == value) return;
  pivot = value;
  Refresh();
  // Children measure from this pivot, yet a pivot change leaves the size alone, so Refresh would
  // not reach them.
  RefreshChildren();
}

Vec2 Rect::AnchoredPosition() const { return Vec2(node.LocalPosition()) - anchorPoint; }

void Rect::SetAnchoredPosition(Vec2 value) {
  const Vec3 position(anchorPoint + value, node.LocalPosition().z);
  if (position != node.LocalPosition()) node.SetLocalPosition(position);
}

void Rect::SetSizeDelta(Vec2 value) {
  if (sizeDelta == value) return;
  sizeDelta = value;
  Refresh();
}

Vec2 Rect::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vec2 Rect::OffsetMax() const { return OffsetMin() + sizeDelta; }

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  // The size delta goes first because the position below is computed from it.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void Rect::Refresh() {
  const Rect* outer = node.Parent() != nullptr ? node.Parent()->FindRect() : nullptr;
  const Area frame = outer != nullptr ? outer->LocalArea() : Area{};
  const Vec2 span = frame.Size() * (anchorMax - anchorMin);

  // Must be read before anchorPoint changes, since it is derived from it.
  const Vec2 anchored = AnchoredPosition();
  anchorPoint = frame.min + frame.Size() * anchorMin + span * pivot;
  SetAnchoredPosition(anchored);

  if (size == span + sizeDelta) return;
  size = span + sizeDelta;
  RefreshChildren();
}

void Rect::RefreshChildren() {
  for (const Node* child : node.Children()) {
    if (Rect* rect = child->FindRect()) rect->Refresh();
  }
}

}  // namespace ink

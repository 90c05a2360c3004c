// Setters that replace one component of a node's placement and keep the others.
#pragma once

#include "platform/scene/node.h"
#include "platform/scene/rect.h"

namespace ink {

namespace detail {
// Works on its own copy of the vector and returns it, so With({1, 2, 3}, 1, 9) gives {1, 9, 3}.
// The axis counts from 0 for x and must exist in the vector type: 2 is only for vectors with a z.
template <class Vector>
Vector With(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}
}  // namespace detail

// These read the whole position and write it back with one axis changed, so setting two axes
// through them moves the node twice.
inline void SetPosX(Node& node, float value) { node.SetPosition(detail::With(node.Position(), 0, value)); }
inline void SetPosY(Node& node, float value) { node.SetPosition(detail::With(node.Position(), 1, value)); }
inline void SetPosZ(Node& node, float value) { node.SetPosition(detail::With(node.Position(), 2, value)); }

// The same on the position relative to the parent, which differs from Position() once the parent
// itself is moved, turned or scaled.
inline void SetLocalPosX(Node& node, float value) {
  node.SetLocalPosition(detail::With(node.LocalPosition(), 0, value));
}
inline void SetLocalPosY(Node& node, float value) {
  node.SetLocalPosition(detail::With(node.LocalPosition(), 1, value));
}
inline void SetLocalPosZ(Node& node, float value) {
  node.SetLocalPosition(detail::With(node.LocalPosition(), 2, value));
}

inline void SetLocalScaleX(Node& node, float value) { node.SetLocalScale(detail::With(node.LocalScale(), 0, value)); }
inline void SetLocalScaleY(Node& node, float value) { node.SetLocalScale(detail::With(node.LocalScale(), 1, value)); }
inline void SetLocalScaleZ(Node& node, float value) { node.SetLocalScale(detail::With(node.LocalScale(), 2, value)); }

// A rectangle is placed in two dimensions, so there are setters for axes 0 and 1 only.
inline void SetAnchoredPosX(Rect& rect, float value) {
  rect.SetAnchoredPosition(detail::With(rect.AnchoredPosition(), 0, value));
}
inline void SetAnchoredPosY(Rect& rect, float value) {
  rect.SetAnchoredPosition(detail::With(rect.AnchoredPosition(), 1, value));
}

// These write the size delta, which Rect keeps apart from the size that SetSize takes.
inline void SetWidth(Rect& rect, float value) { rect.SetSizeDelta(detail::With(rect.SizeDelta(), 0, value)); }
inline void SetHeight(Rect& rect, float value) { rect.SetSizeDelta(detail::With(rect.SizeDelta(), 1, value)); }

}  // namespace ink

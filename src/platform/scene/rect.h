#pragma once

#include "platform/base/math.h"

namespace ink {

class Node;

/// The rectangle of an interface node, in its parent's units with y up.
///
/// The anchors are shares of the parent's rectangle and the pivot is a share of this one. The node's own position is
/// the pivot. Where the two anchors differ the rectangle stretches with its parent. A new one is centred, 100 x 100.
class Rect {
 public:
  explicit Rect(Node& node);

  Node& GetNode() const { return node; }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  /// These two keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);

  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  /// How much larger the rectangle is than the span of its anchors: its size, when they coincide.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - size); }

  /// The lower left corner's offset from the lower anchor, and the upper right corner's from the upper one.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  /// The rectangle in its own node's space.
  Area LocalArea() const { return {-pivot * size, (1.F - pivot) * size}; }

 private:
  friend class Node;
  /// Follows a change of the parent, the anchors or the size, and passes it on to the children.
  void Refresh();
  void RefreshChildren();

  Node& node;
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  Vec2 sizeDelta{100};
  Vec2 size{100};
  Vec2 anchorPoint;  ///< where anchored position zero lies in the parent's space
};

}  // namespace ink

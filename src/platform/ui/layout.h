#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/rect.h"

namespace ink {

/// Places its node's active children at the end of every frame, inner layouts first. Disabled, it leaves them be.
class Layout : public Component {
 public:
  struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  Padding padding;
  Vec2 spacing;
  /// Where the children gather, in shares of the rectangle with y up.
  Vec2 alignment{0.5F, 1};
  /// The rectangle takes the preferred width or height.
  bool fitWidth = false;
  bool fitHeight = false;

  /// What the children need, with the padding.
  Vec2 PreferredSize() const;
  float PreferredHeight() const { return PreferredSize().y; }
  /// For code that needs the places before the frame ends.
  void Arrange();

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  using Items = std::vector<Rect*>;

  virtual void SizeItems(const Items& items) const = 0;
  virtual Vec2 Measure(const Items& items) const = 0;
  /// `block` is an area of the measured size, aligned within the padding.
  virtual void PlaceItems(const Items& items, const Area& block) const = 0;
  static void Put(Rect& item, Vec2 upperLeft);

 private:
  Items ActiveItems() const;
  Vec2 Margins() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
};

/// A column from the top down, or a row from left to right, of children that keep their own sizes.
class StackLayout : public Layout {
 public:
  bool horizontal = false;

 protected:
  void SizeItems(const Items& items) const override;
  Vec2 Measure(const Items& items) const override;
  void PlaceItems(const Items& items, const Area& block) const override;
};

/// Rows of equal cells.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100};
  int columns = 1;

 protected:
  void SizeItems(const Items& items) const override;
  Vec2 Measure(const Items& items) const override;
  void PlaceItems(const Items& items, const Area& block) const override;
};

}  // namespace ink

/*
 * Sizes and places the active children of a node. Arrange keeps a fixed order: SizeItems comes
 * first because a stack measures its items' sizes, then the layout's own rectangle is fitted, and
 * PlaceItems fills a block of the measured size. PreferredSize leaves out the sizing, so for a
 * stack it goes by the sizes that the items have at present. Enabled layouts are listed in the
 * shared UiSystem.
 */
#include "platform/ui/layout.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace ink {

void Layout::OnEnabled() { UiSystem::Instance().layouts.emplace_back(this); }

void Layout::OnDisabled() { std::erase(UiSystem::Instance().layouts, this); }

Layout::Items Layout::ActiveItems() const {
  Items items;
  for (Node* child : GetNode().Children()) {
    if (child->IsActive()) items.push_back(&child->GetRect());
  }
  return items;
}

Vec2 Layout::PreferredSize() const { return Measure(ActiveItems()) + Margins(); }

void Layout::Arrange() {
  const Items items = ActiveItems();
  SizeItems(items);
  const Vec2 needed = Measure(items);
  Rect& rect = GetRect();
  const Vec2 preferred = needed + Margins();
  const Vec2 size(fitWidth ? preferred.x : rect.Size().x, fitHeight ? preferred.y : rect.Size().y);
  if (size != rect.Size()) rect.SetSize(size);

  // Alignment shares out the spare room: 300 wide with 100 preferred leaves 200, and 0.5 moves the
  // block 100 to the right. A fitted axis has none to spare.
  const Vec2 corner = rect.LocalArea().min + Vec2(padding.left, padding.bottom) + (size - preferred) * alignment;
  PlaceItems(items, {corner, corner + needed});
}

void Layout::Put(Rect& item, Vec2 upperLeft) {
  // Anchored to the corner, so that the anchored position tells how far along the item lies.
  const Vec2 anchor(0, 1);
  if (item.AnchorMin() != anchor || item.AnchorMax() != anchor) {
    // Read before the anchors change, then put back, so that the item keeps its size.
    const Vec2 size = item.Size();
    item.SetAnchors(anchor, anchor);
    item.SetSizeDelta(size);
  }
  const Area area = item.LocalArea();
  // Takes off the item's own upper left corner: with an area from (-50, -20) to (50, 20), the node
  // lands 50 right of `upperLeft` and 20 below it.
  const Vec3 position(upperLeft - Vec2(area.min.x, area.max.y), 0);
  if (position != item.GetNode().LocalPosition()) item.GetNode().SetLocalPosition(position);
}

void StackLayout::SizeItems(const Items& items) const {
  for (Rect* item : items) {
    const auto* label = item->GetNode().Get<Text>();
    if (label == nullptr || label->hugWidth <= 0) continue;
    item->SetSize({std::min(std::ceil(label->PreferredWidth()), label->hugWidth), item->Size().y});
  }
}

Vec2 StackLayout::Measure(const Items& items) const {
  if (items.empty()) return Vec2(0);
  // Makes up for the one spacing too many in the loop: three items of 10 with a spacing of 2 give
  // -2 + 36 = 34.
  Vec2 sum = -spacing;
  Vec2 largest(0);
  for (const Rect* item : items) {
    sum += item->Size() + spacing;
    largest = glm::max(largest, item->Size());
  }
  return horizontal ? Vec2(sum.x, largest.y) : Vec2(largest.x, sum.y);
}

void StackLayout::PlaceItems(const Items& items, const Area& block) const {
  Vec2 pen(block.min.x, block.max.y);
  for (Rect* item : items) {
    const Vec2 slack = block.Size() - item->Size();
    // The pen runs along the top, so an alignment of 1 stays there and 0 drops by the whole slack.
    Put(*item, pen + (horizontal ? Vec2(0, slack.y * (alignment.y - 1)) : Vec2(slack.x * alignment.x, 0)));
    pen += (item->Size() + spacing) * (horizontal ? Vec2(1, 0) : Vec2(0, -1));
  }
}

void GridLayout::SizeItems(const Items& items) const {
  for (Rect* item : items) item->SetSize(cellSize);
}

Vec2 GridLayout::Measure(const Items& items) const {
  // Rounds up: 7 items in 3 columns give 9 / 3 = 3 rows. `columns` must be at least 1.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  return glm::max(Vec2(columns, rows) * (cellSize + spacing) - spacing, 0.F);
}

void GridLayout::PlaceItems(const Items& items, const Area& block) const {
  for (int index = 0; Rect * item : items) {
    // Rows count downwards as y points up: with 3 columns, index 4 is cell (1, -1).
    const IVec2 cell(index % columns, -(index / columns));
    Put(*item, Vec2(block.min.x, block.max.y) + Vec2(cell) * (cellSize + spacing));
    ++index;
  }
}

}  // namespace ink

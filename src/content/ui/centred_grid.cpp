/*
 * Places items row by row from the block's top left and centres a short last row.
 */
#include "content/ui/centred_grid.h"

namespace ink::content {

void CentredGrid::PlaceItems(const Items& items, const Area& block) const {
  const int count = static_cast<int>(items.size());
  const int lastRow = (count - 1) / columns;
  const int inLastRow = count - lastRow * columns;
  const Vec2 pitch = cellSize + spacing;
  // Half the width of the missing cells: 6 items in 4 columns leave 2, so one pitch.
  const float lastShift = static_cast<float>(columns - inLastRow) * pitch.x / 2;
  for (int index = 0; Rect * item : items) {
    const int row = index / columns;
    const float shift = row == lastRow ? lastShift : 0;
    Put(*item, Vec2(block.min.x + shift, block.max.y) + Vec2(index % columns, -row) * pitch);
    ++index;
  }
}

}  // namespace ink::content

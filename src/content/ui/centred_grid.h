#pragma once

#include "platform/ui/layout.h"

namespace ink::content {

/// A grid whose last row, when it is short, stands in the middle of the rows above it rather than at their left.
class CentredGrid : public GridLayout {
 protected:
  void PlaceItems(const Items& items, const Area& block) const override;
};

}  // namespace ink::content

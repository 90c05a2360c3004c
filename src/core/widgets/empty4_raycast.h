#pragma once

#include "platform/ui/graphic.h"

namespace ink {

/// Draws nothing, but swallows the pointer over its rectangle.
class Empty4Raycast : public Graphic {
 public:
  Empty4Raycast() { raycastTarget = true; }

  void FillMesh(UiMesh& /*mesh*/) const override {}
};

}  // namespace ink

#pragma once

#include "platform/ui/image.h"

namespace ink {

/// An image that draws, and is hit, only where the stencil mask above it has not drawn: the mask's shape becomes a
/// hole in it.
class RevertMaskImage : public Image {
 public:
  StencilComp StencilComparison() const override { return StencilComp::NotEqual; }
};

}  // namespace ink

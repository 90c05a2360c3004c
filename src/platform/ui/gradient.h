#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace ink {

/// Colours blended down its rectangle from top to bottom, drawn as bands of quads coloured at their corners, so that a
/// backdrop of any size needs no picture to be rasterised.
class Gradient : public Graphic {
 public:
  struct Stop {
    float offset = 0;  ///< 0 at the top, 1 at the bottom
    Color color;       ///< not premultiplied; the blend runs between the stops as a drawing's gradient does
  };

  /// In order of offset. Above the first and below the last, their colours hold.
  std::vector<Stop> stops;

  void FillMesh(UiMesh& mesh) const override;
};

}  // namespace ink

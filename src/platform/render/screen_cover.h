#pragma once

#include <vector>

#include "platform/render/draw_list.h"

namespace ink {

/// Finds whether flat triangles hide the whole screen under opaque pixels, so that what lies beneath them need not be
/// drawn. Only upright rectangles of whole rows count, a screen-wide picture or the bands of a gradient; a dimmed or
/// see-through page never does.
class ScreenCover {
 public:
  bool Hides(const DrawList& list, IVec2 screen);

 private:
  std::vector<Vec2> rows;  ///< the spans of rows that opaque rectangles cover from side to side, kept between frames
};

}  // namespace ink

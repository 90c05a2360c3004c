#pragma once

#include <map>
#include <tuple>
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
  /// Whether a texture is opaque over a rectangle of its pixels, as found the first time it was asked.
  bool Opaque(const Texture& texture, IVec2 from, IVec2 to);

  std::map<std::tuple<const Texture*, int, int, int, int>, bool> opaqueParts;
  std::vector<Vec2> rows;  ///< the spans of rows that opaque rectangles cover from side to side, kept between frames
};

}  // namespace ink

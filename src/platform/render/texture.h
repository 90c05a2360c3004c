#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace ink {

/// A picture in memory: rows from the top down, each pixel as Color::Packed() gives it, alpha premultiplied.
struct Pixels {
  IVec2 size;
  std::vector<std::uint32_t> data;
};

/// A picture to draw with. It needs no graphics context: what was written reaches the GPU when it is next drawn.
/// Texture coordinate (0, 0) is the first row's first pixel.
class Texture {
 public:
  /// Transparent at first.
  explicit Texture(IVec2 size);

  IVec2 Size() const;
  void Write(IVec2 corner, const Pixels& pixels);
};

}  // namespace ink

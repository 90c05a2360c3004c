#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/math.h"

namespace ink {

/// A picture in memory: rows from the top down, each pixel as Color::Packed() gives it, alpha premultiplied.
struct Pixels {
  static Pixels Blank(IVec2 size) { return {size, std::vector<std::uint32_t>(std::size_t{1} * size.x * size.y)}; }

  std::uint32_t& At(int x, int y) { return data[std::size_t{1} * y * size.x + x]; }
  std::uint32_t At(int x, int y) const { return data[std::size_t{1} * y * size.x + x]; }

  IVec2 size;
  std::vector<std::uint32_t> data;
};

/// A picture to draw with. It needs no graphics context: what was written reaches the GPU when it is next drawn.
/// Texture coordinate (0, 0) is the first row's first pixel.
class Texture {
 public:
  /// Transparent at first.
  explicit Texture(IVec2 size);

  IVec2 Size() const { return contents->size; }
  /// Fails when the pixels do not fit.
  void Write(IVec2 corner, const Pixels& pixels);
  /// Transparent outside the texture.
  std::uint32_t Read(IVec2 point) const;

 private:
  friend class GpuTextures;

  struct Contents {
    IVec2 size;
    Pixels pixels;  ///< empty until the first write
    // The rows that the GPU has not seen yet.
    int staleBegin = 0;
    int staleEnd = 0;
  };

  std::shared_ptr<Contents> contents;
};

}  // namespace ink

#pragma once

#include <array>
#include <cstdint>
#include <map>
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
  /// What the texture holds in memory besides the GPU's copy.
  enum class Keep {
    Pixels,   ///< all its pixels, so that they can be read at any time
    Opacity,  ///< which texels are opaque, a bit each; what is written waits in memory only until it is sent
  };

  /// Transparent at first. One that keeps only its opacity is undefined on the GPU where nothing was written.
  explicit Texture(IVec2 size, Keep keep = Keep::Pixels);

  IVec2 Size() const { return contents->size; }
  /// Fails when the pixels do not fit.
  void Write(IVec2 corner, const Pixels& pixels);
  void Write(IVec2 corner, Pixels&& pixels);
  /// Transparent outside the texture, and where nothing was written. Fails once the GPU holds the only copy.
  std::uint32_t Read(IVec2 point) const;
  /// Whether every texel of [from, to) is opaque; not when the rectangle is empty or reaches outside the texture.
  /// Each answer is kept until the texture is next written.
  bool Opaque(IVec2 from, IVec2 to) const;

 private:
  friend class GpuTextures;

  /// Pixels written at a corner, waiting to be sent.
  struct Written {
    IVec2 corner;
    Pixels pixels;
  };

  struct Contents {
    IVec2 size;
    Keep keep = Keep::Pixels;
    Pixels pixels;  ///< empty until the first write, and always when only the opacity is kept
    // The rows that the GPU has not seen yet.
    int staleBegin = 0;
    int staleEnd = 0;
    // When only the opacity is kept:
    std::vector<Written> waiting;       ///< what the GPU has not seen yet, in the order it was written
    std::vector<std::uint64_t> opaque;  ///< a bit to a texel, row after row
    bool sent = false;                  ///< whether the GPU has had the texture
    /// The answers of Opaque since the last write, by the rectangle's corners.
    std::map<std::array<int, 4>, bool> opaqueKnown;
  };

  void CheckFits(IVec2 corner, IVec2 size) const;
  void NoteOpacity(IVec2 corner, const Pixels& pixels);

  std::shared_ptr<Contents> contents;
};

}  // namespace ink

#pragma once

#include <cstddef>

namespace ink {

/// The large drawings that screens show when they first open, made a few to a frame while the loading screen waits,
/// so that no screen holds its first frame to rasterise them.
class PicturesAhead {
 public:
  /// Makes the next few; false once all are made. Nothing is made where nothing is drawn.
  bool MakeSome();
  /// Makes the rest, and sends the atlas's pages (and a page to spare) to the GPU.
  void MakeAll();

 private:
  std::size_t next = 0;
  bool uploaded = false;
};

}  // namespace ink

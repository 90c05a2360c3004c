#pragma once

#include <memory>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/render/sprite.h"

namespace ink {

/// The pages that all sprites and glyphs of a run share, so that a screen takes few draw calls. A picture larger than
/// an eighth of a page has a texture of its own size instead, which wastes nothing around it. The pages keep only
/// their opacity in memory once the GPU has them.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// Pictures of more pixels than this, with their rim, stand alone.
  static constexpr int kLargestShared = kPageSize * kPageSize / 8;

  static Atlas& Instance() { return PerRun<Atlas>(); }

  Sprite::Region Add(const Pixels& picture);
  /// Opens the page after the last one now, so that the picture that first needs it finds it made.
  void Reserve();
  /// Every page made so far, the reserved one last, then the textures of pictures that stand alone.
  std::vector<const Texture*> Pages() const;

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    Texture* page = nullptr;
    IVec2 next;
    int height = 0;
  };

  static std::unique_ptr<Texture> NewPage();
  Shelf& ShelfFor(IVec2 size);

  std::vector<std::unique_ptr<Texture>> pages;
  std::unique_ptr<Texture> reserved;  ///< the next page, made ahead of need
  std::vector<std::unique_ptr<Texture>> alone;
  std::vector<Shelf> shelves;
  int usedHeight = 0;  ///< of the last page
};

}  // namespace ink

#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/gl.h"
#include "platform/render/texture.h"

namespace ink {

/// The GPU's copies of things that live in memory, each kept as long as its source.
template <class Source, class Copy>
class GpuCache {
 public:
  /// Makes the copy from the source at first use.
  Copy& For(const std::shared_ptr<Source>& source) { return copies.try_emplace(source, *source).first->second; }
  void DropOrphans() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
  }

 private:
  std::map<std::weak_ptr<Source>, Copy, std::owner_less<>> copies;
};

/// Keeps the GPU's textures up to date with what was written to them.
class GpuTextures {
 public:
  GpuTextures();

  /// Null binds plain white.
  void Bind(const Texture* texture);
  void DropOrphans() { cache.DropOrphans(); }

 private:
  struct Copy {
    explicit Copy(Texture::Contents& contents);
    GpuObject texture{GpuObject::Kind::Texture};
  };

  Texture white{{1, 1}};
  GpuCache<Texture::Contents, Copy> cache;
};

}  // namespace ink

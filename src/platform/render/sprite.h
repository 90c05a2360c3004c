#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace ink {

/// A picture known by its resource path: the drawing `path`.svg, or a model's portrait described by `path`.json.
/// It is a cheap value, and is rasterised into a shared atlas only when it is first drawn.
class Sprite {
  struct Source;

 public:
  struct Region {
    const Texture* texture = nullptr;
    Area uv;  ///< min is the picture's upper left corner
  };

  /// No picture.
  Sprite() = default;
  /// Fails when there is no such file.
  static Sprite Load(std::string_view path);
  /// No picture when there is no such file.
  static Sprite Find(std::string_view path);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const;
  /// The size it was drawn at, in canvas units.
  Vec2 NativeSize() const;
  /// The nine-slice border in canvas units: left, bottom, right, top. Zero for a plain picture.
  Vec4 Border() const;
  /// The picture, sharp when it is shown at `scale` pixels to each of its units. While a Gathering lasts, one not
  /// rasterised yet is noted and given as no region.
  Region Rasterised(float scale) const;

  /// Holds back the rasterising of new pictures, so that a screen full of them is made at once over several threads
  /// rather than one after another within a frame.
  class Gathering {
   public:
    Gathering();
    ~Gathering();
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

    /// The gathering under way, if any.
    static Gathering* Current();
    /// Has `make` run on a picture worker along with the pictures, and then `keep` on this thread once they are in
    /// the atlas, in the order they were added: for other small pictures that a screen makes as it opens.
    void Add(std::function<void()> make, std::function<void()> keep);

    bool Missed() const { return !wanted.empty() || !others.empty(); }
    /// Rasterises all that was noted and ends the gathering.
    void Finish();

   private:
    friend class Sprite;
    struct Wanted {
      Source* source;
      int step;
      IVec2 size;
    };
    struct Other {
      std::function<void()> make;
      std::function<void()> keep;
    };
    std::vector<Wanted> wanted;
    std::vector<Other> others;
  };

 private:
  Source* source = nullptr;
};

/// The sprites of one folder, by name.
struct SpriteAtlas {
  std::string folder;

  Sprite Get(std::string_view name) const;
  int Count() const;
};

}  // namespace ink

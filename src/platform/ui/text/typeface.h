#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ink {

/// An installed font file. It never changes and is slow to open, so one serves every run of the process.
class Typeface {
 public:
  /// The size of a glyph and of its outline and shadow, in pixels.
  struct Cut {
    int size = 0;
    float outline = 0;
    int shadow = 0;

    auto operator<=>(const Cut&) const = default;
  };
  struct Picture {
    Pixels pixels;
    IVec2 upperLeft;  ///< from the pen, y up
  };

  /// The closest match among the installed fonts. Fails when there is none at all.
  static Typeface& Named(const std::string& family, const std::string& style);

  Typeface(const std::string& family, const std::string& style);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool Has(char32_t character) const;
  /// In ems.
  float Advance(char32_t character);
  /// White; with an outline, the whole shape that lies behind the letter. Safe on several threads at once: each
  /// rasterises with a copy of the font of its own.
  Picture Rasterise(char32_t character, const Cut& cut) const;

 private:
  /// The font file opened once: a face and the library that owns it, used by one thread at a time.
  struct Opened {
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;

    Opened() = default;
    ~Opened();
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
  };
  static std::unique_ptr<Opened> Open(const std::string& path, int index);
  std::unique_ptr<Opened> Borrow() const;
  void GiveBack(std::unique_ptr<Opened> opened) const;

  std::string path;
  int index = 0;
  std::unique_ptr<Opened> main;  ///< for measuring, on the interface's thread
  /// Copies that no thread is rasterising with; more are opened when every one is in use.
  mutable std::vector<std::unique_ptr<Opened>> spares;
  mutable std::mutex sparesLock;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace ink

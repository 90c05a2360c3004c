/*
 * Builds labelled sheets of pictures and saves them as PNG files. One kind renders the models
 * found in a fixed list of folders, the other lays out pictures that are handed in, and an Album
 * gathers those while it also writes each one to disk. All of them work on a Pixels buffer whose
 * full size is computed first, then paint in order: ground, picture, name. Text needs the font to
 * be loadable when a sheet is drawn, and a PNG that can't be written ends in Fail.
 */
#include "tour/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "driver/driver.h"

#include "platform/base/color.h"
#include "platform/base/failure.h"
#include "platform/render/png.h"
#include "platform/render/portrait.h"
#include "platform/resources/resources.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/typeface.h"

namespace ink {
namespace {

constexpr int kColumns = 6;
constexpr int kCell = 220;       // pixels, square, for the model
constexpr int kLabel = 34;       // pixels below it for the name
constexpr int kHeading = 40;     // pixels above each folder's rows
constexpr int kLetterSize = 19;  // pixels
constexpr Color kGround = Color::Hex(0xc9c5b8);
constexpr Color kCellGround = Color::Hex(0xd8d4c8);
constexpr Color kInk = Color::Hex(0x26262c);

constexpr const char* kFolders[] = {"Model/Unit", "Model/Commander", "Model/Enemy", "Model/BonusEnemy",
                                    "Model/Base", "Model/Prop",      "Model/Effect"};

/// Lays premultiplied `top` over the sheet at `corner`.
void Over(Pixels& sheet, const Pixels& top, IVec2 corner) {
  for (int y = 0; y < top.size.y; ++y) {
    for (int x = 0; x < top.size.x; ++x) {
      const IVec2 at = corner + IVec2(x, y);
      if (at.x < 0 || at.y < 0 || at.x >= sheet.size.x || at.y >= sheet.size.y) continue;
      const std::uint32_t source = top.At(x, y);
      // What the top pixel lets through. With a source alpha of 128 keep is 127, so a source
      // channel of 100 over a target of 200 gives 100 + 99 = 199. An alpha of 255 replaces the
      // target, and an alpha of 0 with empty channels leaves it alone.
      const std::uint32_t keep = 255 - (source >> 24);
      std::uint32_t& target = sheet.At(at.x, at.y);
      std::uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = ((source >> shift) & 255) + ((target >> shift) & 255) * keep / 255;
        // Without the cap a sum above 255 would carry into the next channel's bits.
        mixed |= std::min<std::uint32_t>(channel, 255) << shift;
      }
      target = mixed;
    }
  }
}

// Cuts the rectangle off at the sheet's right and bottom edges only, so `corner` must not be
// negative.
void Fill(Pixels& sheet, IVec2 corner, IVec2 size, Color color) {
  const std::uint32_t packed = color.Packed();
  for (int y = corner.y; y < std::min(corner.y + size.y, sheet.size.y); ++y) {
    for (int x = corner.x; x < std::min(corner.x + size.x, sheet.size.x); ++x) sheet.At(x, y) = packed;
  }
}

/// Writes a line of text in the ink colour, centred on `middle`, with its baseline at `baseline`.
void Write(Pixels& sheet, std::string_view text, int middle, int baseline) {
  const Font font = Font::Load("Font/Default");
  const std::u32string letters = DecodeUtf8(text);
  float width = 0;
  // The width has to be known before the first glyph is placed, so the letters are walked twice,
  // with the same advances both times.
  for (const char32_t letter : letters) width += font.FaceFor(letter).Advance(letter) * kLetterSize;
  float pen = static_cast<float>(middle) - width / 2;
  for (const char32_t letter : letters) {
    Typeface& face = font.FaceFor(letter);
    Typeface::Picture glyph = face.Rasterise(letter, {.size = kLetterSize});
    for (std::uint32_t& pixel : glyph.pixels.data) {
      const float alpha = static_cast<float>(pixel >> 24) / 255;
      // Only the glyph's alpha is used. The ink is multiplied by it because Over expects
      // premultiplied pixels.
      pixel = Color{kInk.r * alpha, kInk.g * alpha, kInk.b * alpha, alpha}.Packed();
    }
    Over(sheet, glyph.pixels, {static_cast<int>(pen) + glyph.upperLeft.x, baseline - glyph.upperLeft.y});
    pen += face.Advance(letter) * kLetterSize;
  }
}

/// The picture shrunk by a whole factor, each pixel the mean of the ones it covers.
Pixels Shrunk(const Pixels& picture, int factor) {
  // The division drops what doesn't fill a whole block: 750 pixels at a factor of 4 give 187, and
  // the last 2 columns are left out.
  Pixels small = Pixels::Blank(picture.size / factor);
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      std::uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          for (int dx = 0; dx < factor; ++dx) sum += (picture.At(x * factor + dx, y * factor + dy) >> shift) & 255;
        }
        mixed |= (sum / static_cast<std::uint32_t>(factor * factor)) << shift;
      }
      // The result is made opaque whatever the averaged alpha was, so Over replaces the ground
      // beneath it entirely.
      small.At(x, y) = mixed | 0xff000000;
    }
  }
  return small;
}

}  // namespace

// An empty list returns before anything is written, so no file appears. `width` must be above
// zero, or the search for a factor would never end.
void SavePictureSheet(const std::string& file, std::string_view title, const std::vector<SheetPicture>& pictures,
                      int width) {
  constexpr int kGap = 8;
  if (pictures.empty()) return;
  // Ends as the largest whole factor that leaves the first picture at least `width` across. For
  // 750 pixels and a width of 240, a factor of 3 gives 250 and 4 would give 187, so it stops at 3.
  // A picture that is already narrower keeps its size.
  int factor = 1;
  while (pictures.front().pixels.size.x / (factor + 1) >= width) ++factor;
  IVec2 cell{0, 0};
  // The cell fits the largest picture in each direction, so pictures of mixed sizes don't overlap.
  // They all share the factor found from the first one.
  for (const SheetPicture& picture : pictures) cell = glm::max(cell, picture.pixels.size / factor);
  cell += IVec2(kGap, kGap + kLabel);
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  Pixels sheet = Pixels::Blank({kColumns * cell.x + kGap, kHeading + rows * cell.y});
  Fill(sheet, {}, sheet.size, kGround);
  Write(sheet, title, sheet.size.x / 2, kHeading - 12);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const IVec2 corner{kGap + static_cast<int>(i % kColumns) * cell.x,
                       kHeading + static_cast<int>(i / kColumns) * cell.y};
    const Pixels small = Shrunk(pictures[i].pixels, factor);
    Over(sheet, small, corner);
    Write(sheet, pictures[i].name, corner.x + small.size.x / 2, corner.y + small.size.y + kLabel - 12);
  }
  if (!SavePng(sheet, file)) Fail("could not write {}", file);
}

// Goes over the folders twice: first to list them and add up the height, then to draw. Both passes
// must count the same rows, or the drawing would drift from the space set aside.
void SaveContactSheet(const std::string& file) {
  int height = 0;
  std::vector<std::vector<std::string>> folders;
  for (const char* folder : kFolders) {
    folders.push_back(Resources::List(folder, ".json"));
    const int rows = (static_cast<int>(folders.back().size()) + kColumns - 1) / kColumns;
    // A folder of 8 models takes 2 rows, so 40 + 2 * 254 = 548 pixels. An empty folder still takes
    // its heading.
    height += kHeading + rows * (kCell + kLabel);
  }
  Pixels sheet = Pixels::Blank({kColumns * kCell, height});
  Fill(sheet, {}, sheet.size, kGround);

  int top = 0;
  for (std::size_t f = 0; f < folders.size(); ++f) {
    Write(sheet, kFolders[f], sheet.size.x / 2, top + kHeading - 12);
    top += kHeading;
    for (std::size_t i = 0; i < folders[f].size(); ++i) {
      const std::string& path = folders[f][i];
      const IVec2 corner{static_cast<int>(i % kColumns) * kCell,
                         top + static_cast<int>(i / kColumns) * (kCell + kLabel)};
      // The lighter panel is inset by 4 pixels, which leaves 8 between neighbours, and the
      // portrait by 8, which makes it 204 pixels square.
      Fill(sheet, corner + IVec2(4), IVec2(kCell - 8, kCell + kLabel - 8), kCellGround);
      Over(sheet, RenderPortrait({.model = path}, {kCell - 16, kCell - 16}), corner + IVec2(8));
      // The part after the last slash. Without a slash, rfind gives npos, and adding 1 wraps to 0,
      // which keeps the whole path.
      Write(sheet, path.substr(path.rfind('/') + 1), corner.x + kCell / 2, corner.y + kCell + kLabel - 14);
    }
    top += (static_cast<int>(folders[f].size()) + kColumns - 1) / kColumns * (kCell + kLabel);
  }
  if (!SavePng(sheet, file)) Fail("could not write {}", file);
}

// The parameter has been moved from by the time the body runs, so `this->` is needed to reach the
// member. Missing parent folders are created too, and an existing folder is kept.
Album::Album(std::string folder) : folder(std::move(folder)) { std::filesystem::create_directories(this->folder); }

void Album::Take(Driver& driver, const std::string& name) {
  Pixels picture = driver.Picture();
  const std::string file = fmt::format("{}/{}.png", folder, name);
  if (!SavePng(picture, file)) Fail("could not write {}", file);
  // Moved only after the PNG is written. The album keeps each picture at full size until it is
  // destroyed, and a repeated name overwrites the file but adds another entry to the sheet.
  pictures.push_back({name, std::move(picture)});
}

void Album::Moments(Driver& driver, std::string_view stem, std::initializer_list<float> moments) {
  float now = 0;
  for (const float moment : moments) {
    driver.Wait(moment - now);
    now = moment;
    // The zero padding makes file names sort by time, with "00.5" before "10.0". Moments that
    // round to the same tenth would share a file.
    Take(driver, fmt::format("{}-{:04.1f}", stem, moment));
  }
}

void Album::SaveSheet(const std::string& file, std::string_view title, int width) const {
  SavePictureSheet(file, title, pictures, width);
}

}  // namespace ink

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/texture.h"

namespace ink {

class Driver;

/// Draws every model of the unit, commander, enemy, boss, base, prop and effect folders side by side on a neutral
/// ground, each under its name, and saves the picture as a PNG. Models added later appear by themselves.
void SaveContactSheet(const std::string& file);

/// One picture of a sheet and the name written under it.
struct SheetPicture {
  std::string name;
  Pixels pixels;
};

/// Lays the pictures out in rows under a title, each shrunk to `width` pixels across and named, and saves the sheet.
void SavePictureSheet(const std::string& file, std::string_view title, const std::vector<SheetPicture>& pictures,
                      int width);

/// Pictures taken into one folder and kept for that group's contact sheet.
class Album {
 public:
  explicit Album(std::string folder);

  /// Draws the driver's frame into FOLDER/NAME.png.
  void Take(Driver& driver, const std::string& name);
  /// Takes "STEM-SECONDS" at these moments, in seconds from the call.
  void Moments(Driver& driver, std::string_view stem, std::initializer_list<float> moments);
  /// While a run is up, for the letters.
  void SaveSheet(const std::string& file, std::string_view title, int width) const;

 private:
  std::string folder;
  std::vector<SheetPicture> pictures;
};

}  // namespace ink

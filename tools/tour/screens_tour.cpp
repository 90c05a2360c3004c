/*
 * Walks every journey once per language and screen size, collecting each setting's pictures in its
 * own album, which ends as one contact sheet.
 */
#include "tour/screens_tour.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/driver.h"
#include "tour/contact_sheet.h"
#include "walk/screen_walk.h"

namespace ink {
namespace {

constexpr int kThumbnail = 180;  // pixels across, on the contact sheets

}  // namespace

void TourScreens(const std::string& folder) {
  const std::vector<WalkSetting> settings{
      {"en", {750, 1334}}, {"en", {720, 1600}}, {"fr", {720, 1600}},      {"de", {720, 1600}},      {"ru", {720, 1600}},
      {"ja", {720, 1600}}, {"ko", {720, 1600}}, {"zh-Hans", {720, 1600}}, {"zh-Hant", {720, 1600}},
  };
  for (WalkSetting setting : settings) {
    setting.draws = true;
    // The size keeps the two English runs apart: en-750x1334 and en-720x1600.
    const std::string name = fmt::format("{}-{}x{}", setting.language, setting.size.x, setting.size.y);
    Album album(fmt::format("{}/screens/{}", folder, name));
    ScreenWalk::WalkAll(setting, [&album](Driver& driver, std::string_view stop) {
      // Stops arrive as journey/name; a slash would read as a folder, so start/home becomes
      // start-home.
      std::string file(stop);
      std::ranges::replace(file, '/', '-');
      album.Take(driver, file);
    });
    // Each journey's driver ends with its walk, so this one must outlive SaveSheet.
    const Driver run({});  // for the sheet's letters
    album.SaveSheet(fmt::format("{}/screens-{}.png", folder, name), name, kThumbnail);
  }
}

}  // namespace ink

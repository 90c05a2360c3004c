// Draws close-ups of models side by side, posed at a moment of a clip, to look at them while making them.
// usage: inkfront-look OUT.png MODEL[:CLIP[:SECONDS[:TURN[:TILT]]]]... or FILE.svg in place of a model;
//        inkfront-look --skills FOLDER stages the commander's walker and bomber in a fight.
#include <SDL_image.h>
#include <fmt/core.h>

#include <exception>
#include <fstream>
#include <sstream>

#include "driver/driver.h"
#include "look/skills.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/render/png.h"
#include "platform/render/portrait.h"

namespace ink {
namespace {

constexpr int kCell = 360;  // pixels, square
constexpr Color kGround = Color::Hex(0xcfe0a8);

/// A picture of the interface at the size of a cell, premultiplied as portraits are.
Pixels Svg(const std::string& file) {
  std::ifstream stream(file);
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // The stream reads `text` in place without copying it, so `text` must outlive the load.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  // Scales the drawing to fit the cell and keeps its proportions, so one side may come out shorter
  // than kCell.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, kCell, kCell);
  SDL_RWclose(source);
  if (surface == nullptr) Fail("{}: {}", file, SDL_GetError());
  Pixels pixels = Pixels::Blank({kCell, kCell});
  // Copies no more than both the surface and the cell hold; what a narrower drawing leaves over
  // stays blank, and the ground shows there.
  for (int y = 0; y < std::min(surface->h, kCell); ++y) {
    // Rows are found by pitch, in bytes, because a surface may pad its rows beyond the width.
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < std::min(surface->w, kCell); ++x, rgba += 4) {
      const std::uint32_t alpha = rgba[3];
      // Multiplies each colour by alpha and packs red into the lowest byte: red 200 at alpha 128
      // becomes 200 * 128 / 255 = 100.
      pixels.At(x, y) = rgba[0] * alpha / 255 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255 << 16 | alpha << 24;
    }
  }
  SDL_FreeSurface(surface);
  return pixels;
}

// Splits at each colon, so a model name cannot contain one. Fields left off the end keep the
// portrait's defaults, and those past the fifth are ignored. An empty clip may be followed by a
// time, as in MODEL::0.5, but an empty or wordy number makes std::stof throw, which ends in main's
// handler.
Portrait Parse(const std::string& argument) {
  std::vector<std::string> fields;
  std::stringstream stream(argument);
  for (std::string field; std::getline(stream, field, ':');) fields.push_back(field);
  Portrait portrait{.model = fields.at(0)};
  if (fields.size() > 1) portrait.clip = fields[1];
  if (fields.size() > 2) portrait.time = std::stof(fields[2]);
  if (fields.size() > 3) portrait.turn = std::stof(fields[3]);
  if (fields.size() > 4) portrait.tilt = std::stof(fields[4]);
  return portrait;
}

void Look(const std::string& file, const std::vector<std::string>& models) {
  Driver driver({});
  Log::PrintToConsole(false);
  Pixels sheet = Pixels::Blank({kCell * static_cast<int>(models.size()), kCell});
  for (std::uint32_t& pixel : sheet.data) pixel = kGround.Packed();
  for (std::size_t i = 0; i < models.size(); ++i) {
    const Pixels picture =
        models[i].ends_with(".svg") ? Svg(models[i]) : RenderPortrait(Parse(models[i]), {kCell, kCell});
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        const std::uint32_t source = picture.At(x, y);
        // The source is already premultiplied, so only the target is scaled, by what the source
        // leaves uncovered. With source 100 at alpha 128 over 200, keep is 127 and the channel
        // becomes 100 + 200 * 127 / 255 = 199.
        const std::uint32_t keep = 255 - (source >> 24);
        std::uint32_t& target = sheet.At(static_cast<int>(i) * kCell + x, y);
        std::uint32_t mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          const std::uint32_t channel = ((source >> shift) & 255) + ((target >> shift) & 255) * keep / 255;
          // The cap stops a sum above 255 from carrying into the next channel.
          mixed |= std::min<std::uint32_t>(channel, 255) << shift;
        }
        target = mixed;
      }
    }
  }
  if (!SavePng(sheet, file)) Fail("could not write {}", file);
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  // Three arguments ensure that argv[2] exists on both routes and that the sheet is at least one
  // cell wide.
  if (argc < 3) {
    fmt::print(stderr, "usage: inkfront-look OUT.png MODEL[:CLIP[:SECONDS[:TURN[:TILT]]]]...\n");
    return 2;
  }
  try {
    if (std::string_view(argv[1]) == "--skills") {
      ink::StageSkills(argv[2]);
      return 0;
    }
    ink::Look(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

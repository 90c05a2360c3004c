/*
 * Draws sounds as pictures by setting pixels one at a time. PictureOf stacks three bands in one
 * image, a title line, a waveform and a spectrogram, and tells each drawing helper where its band
 * begins. Both graphs spread the whole sound over the picture's width, so a column stands for the
 * same moment in each. SheetOf then copies finished pictures into a grid. The band heights are
 * constants shared by the helpers and PictureOf, so changing one moves everything below it.
 */
#include "sound_sheet/sound_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synthesiser.h"
#include "platform/base/color.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/typeface.h"
#include "sound_sheet/sound_measure.h"

namespace ink {
namespace {

constexpr int kTitle = 24;     // pixels, for the name
constexpr int kWave = 110;     // pixels, for full scale up and down
constexpr int kSpectra = 170;  // pixels, for the spectrogram
constexpr int kGap = 6;        // pixels around each picture on a sheet
constexpr int kLetterSize = 16;
constexpr float kLowest = 40;      // hertz, at the spectrogram's foot
constexpr float kHighest = 16000;  // hertz, at its head
// Also the divisor that turns decibels into a share for Heat, so it must stay below zero.
constexpr float kQuietest = -84;   // decibels below full scale, drawn black
/// A longer sound is cut into longer windows, which show pitch more sharply.
constexpr float kLongSound = 1;  // seconds

constexpr Color kGround = Color::Hex(0x15171c);
constexpr Color kSheetGround = Color::Hex(0x2b2e36);
constexpr Color kAxis = Color::Hex(0x3a3f4a);
constexpr Color kTrace = Color::Hex(0x5fd3c4);
constexpr Color kLoudness = Color::Hex(0xb8f2ea);
constexpr Color kClipped = Color::Hex(0xff3b30);
constexpr Color kInk = Color::Hex(0xe9e6dc);

std::uint32_t Packed(Color color) { return color.Packed(); }

/// Black through blue, purple and orange to pale yellow.
std::uint32_t Heat(float share) {
  constexpr Color kStops[] = {Color::Hex(0x000000), Color::Hex(0x1b1464), Color::Hex(0x8a1c7c),
                              Color::Hex(0xe8561c), Color::Hex(0xffd23f), Color::Hex(0xfffbe0)};
  constexpr int kLast = static_cast<int>(std::size(kStops)) - 1;
  const float at = std::clamp(share, 0.F, 1.F) * kLast;
  // The cap at kLast - 1 keeps low + 1 inside the table. A share of 0.5 gives at = 2.5, so low is
  // 2 and t is 0.5, halfway between the third and fourth stops. A share of 1 gives low 4 and t 1,
  // which is the last stop itself.
  const int low = std::min(static_cast<int>(at), kLast - 1);
  const float t = at - static_cast<float>(low);
  const Color& a = kStops[low];
  const Color& b = kStops[low + 1];
  return Packed({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1});
}

// Sets the text from left to right with its baseline at pen.y. Pixels that fall outside the
// picture are skipped, so a long name is cut off at the edge and never wraps.
void Write(Pixels& picture, std::string_view text, IVec2 pen) {
  const Font font = Font::Load("Font/Default");
  auto x = static_cast<float>(pen.x);
  for (const char32_t letter : DecodeUtf8(text)) {
    Typeface& face = font.FaceFor(letter);
    const Typeface::Picture glyph = face.Rasterise(letter, {.size = kLetterSize});
    for (int y = 0; y < glyph.pixels.size.y; ++y) {
      for (int gx = 0; gx < glyph.pixels.size.x; ++gx) {
        // The glyph's upperLeft.y counts upwards from the baseline while rows count downwards,
        // hence the minus.
        const IVec2 at(static_cast<int>(x) + glyph.upperLeft.x + gx, pen.y - glyph.upperLeft.y + y);
        if (at.x < 0 || at.y < 0 || at.x >= picture.size.x || at.y >= picture.size.y) continue;
        const float alpha = static_cast<float>(glyph.pixels.At(gx, y) >> 24) / 255;
        if (alpha > 0) picture.At(at.x, at.y) = Packed({kInk.r * alpha, kInk.g * alpha, kInk.b * alpha, 1});
      }
    }
    x += face.Advance(letter) * kLetterSize;
  }
}

void DrawWave(Pixels& picture, std::span<const float> samples, int top) {
  const int width = picture.size.x;
  const int middle = top + kWave / 2;
  constexpr float kHalfWave = (kWave - 2) * 0.5F;
  for (int x = 0; x < width; ++x) picture.At(x, middle) = Packed(kAxis);
  // Full scale reaches 54 rows either way. With top at 24 the middle is row 79, so 1 lands on row
  // 25 and -1 on row 133, the band's last. The clamp keeps louder samples from painting over the
  // neighbouring bands.
  const auto rowOf = [&](float value) {
    return std::clamp(middle - static_cast<int>(std::lround(value * kHalfWave)), top, top + kWave - 1);
  };
  for (int x = 0; x < width; ++x) {
    const std::size_t from = samples.size() * x / width;
    // Every column takes at least one sample, even when the sound has fewer samples than the
    // picture has columns, which also keeps the division for rms away from zero. With 1000 samples
    // over 300 columns, column 0 covers samples 0 to 2 and column 1 covers 3 to 5.
    const std::size_t to = std::max(from + 1, samples.size() * (x + 1) / width);
    // Both extremes start at zero, so each bar touches the middle line, and an empty sound gives a
    // flat trace.
    float low = 0;
    float high = 0;
    double power = 0;
    bool clipped = false;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
      low = std::min(low, samples[i]);
      high = std::max(high, samples[i]);
      power += double{samples[i]} * samples[i];
      clipped = clipped || std::abs(samples[i]) >= 1;
    }
    const auto rms = static_cast<float>(std::sqrt(power / static_cast<double>(to - from)));
    for (int y = rowOf(high); y <= rowOf(low); ++y) picture.At(x, y) = Packed(clipped ? kClipped : kTrace);
    // Drawn after the peak bar, so that the brighter loudness band lies on top of it. One clipped
    // sample turns the whole column red.
    for (int y = rowOf(rms); y <= rowOf(-rms); ++y) picture.At(x, y) = Packed(clipped ? kClipped : kLoudness);
  }
}

void DrawSpectra(Pixels& picture, std::span<const float> samples, int top) {
  const float seconds = static_cast<float>(samples.size()) / kSampleRate;
  // Both sizes are powers of two, as Spectrum requires.
  const std::size_t window = seconds < kLongSound ? 1024 : 4096;
  const float binHertz = static_cast<float>(kSampleRate) / static_cast<float>(window);
  const float octaves = std::log2(kHighest / kLowest);
  std::vector<float> piece(window);
  for (int x = 0; x < picture.size.x; ++x) {
    // The middle of the column's stretch of sound: with 1000 samples and 100 columns, column 0 is
    // centred on sample 5.
    const auto centre = static_cast<std::ptrdiff_t>(samples.size() * (2 * x + 1) / (2 * picture.size.x));
    for (std::size_t i = 0; i < window; ++i) {
      const std::ptrdiff_t at = centre - static_cast<std::ptrdiff_t>(window / 2) + static_cast<std::ptrdiff_t>(i);
      // Near the ends the window reaches past the sound, and the part outside is filled with
      // silence.
      piece[i] = at >= 0 && at < static_cast<std::ptrdiff_t>(samples.size()) ? samples[at] : 0;
    }
    const std::vector<float> magnitudes = Spectrum(piece);
    for (int y = 0; y < kSpectra; ++y) {
      // Each row covers an equal share of an octave, with row 0 ending at kHighest and the last
      // row starting at kLowest. Low rows can be narrower than one bin, so neighbours may show the
      // same bin, while high rows span several and keep the loudest.
      const float high = kLowest * std::exp2(octaves * static_cast<float>(kSpectra - y) / kSpectra);
      const float low = kLowest * std::exp2(octaves * static_cast<float>(kSpectra - y - 1) / kSpectra);
      const auto first = static_cast<std::size_t>(std::lround(low / binHertz));
      const auto last = std::max(first, static_cast<std::size_t>(std::lround(high / binHertz)));
      float loudest = 0;
      for (std::size_t bin = first; bin <= std::min(last, magnitudes.size() - 1); ++bin) {
        loudest = std::max(loudest, magnitudes[bin]);
      }
      // The floor of 1e-9 keeps the logarithm finite for silence. It comes to -180 dB, well below
      // kQuietest, so it's drawn black.
      const float decibels = 20 * std::log10(std::max(loudest, 1e-9F));
      // 0 dB gives a share of 1, -42 dB gives 0.5 and -84 dB gives 0. Heat clamps what lies
      // beyond.
      picture.At(x, top + y) = Heat(1 - decibels / kQuietest);
    }
  }
}

}  // namespace

Pixels PictureOf(std::string_view name, std::span<const float> samples, int width) {
  Pixels picture = Pixels::Blank({width, kTitle + kWave + kSpectra});
  std::ranges::fill(picture.data, Packed(kGround));
  const SoundFigures figures = Measure(samples, false);
  Write(picture, fmt::format("{}   {:.2f} s   peak {:.2f}", name, figures.seconds, figures.peak), {6, kTitle - 7});
  DrawWave(picture, samples, kTitle);
  DrawSpectra(picture, samples, kTitle + kWave);
  return picture;
}

// The first picture sets the cell size, so the others must match it, and `columns` must be above
// zero because it divides.
Pixels SheetOf(std::span<const Pixels> pictures, int columns) {
  if (pictures.empty()) return Pixels::Blank({1, 1});
  const IVec2 cell = pictures.front().size + IVec2(kGap);
  // Rounds up, so that a last row that is only partly filled still gets its space: 7 pictures in 3
  // columns need 3 rows.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  Pixels sheet = Pixels::Blank({columns * cell.x + kGap, rows * cell.y + kGap});
  std::ranges::fill(sheet.data, Packed(kSheetGround));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const IVec2 corner(kGap + static_cast<int>(i) % columns * cell.x, kGap + static_cast<int>(i) / columns * cell.y);
    for (int y = 0; y < pictures[i].size.y; ++y) {
      for (int x = 0; x < pictures[i].size.x; ++x) sheet.At(corner.x + x, corner.y + y) = pictures[i].At(x, y);
    }
  }
  return sheet;
}

}  // namespace ink

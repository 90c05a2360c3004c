/*
 * Turns raw samples into figures for the sound sheet. Measure works on the waveform itself and
 * judges clicks and loop seams against the sound's own typical movement. SoundPrint::Of boils a
 * sound down to its spectrum in bands and its loudness over time, both relative to the sound
 * itself, so that Distance compares character rather than volume. The spectrum goes through
 * Transform, which needs a power of two, and kWindow meets that.
 */
#include "sound_sheet/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "platform/audio/synthesiser.h"
#include "platform/base/math.h"

namespace ink {
namespace {

constexpr float kFullScale = 0.999F;
constexpr float kSeamSeconds = 0.05F;
/// Quieter than this is counted as this, so that silence does not rule a comparison.
constexpr float kFloorDecibels = -60;
constexpr int kWindow = 2048;
constexpr float kLowestBand = 50;
constexpr float kSliceSeconds = 0.05F;

// Takes power, not amplitude, hence the factor 10: 0.01 gives -20. The inner limit keeps the
// logarithm from zero.
float Decibels(float power) { return std::max(10 * std::log10(std::max(power, 1e-12F)), kFloorDecibels); }

// Sums in double, so that long sounds do not lose small samples to rounding.
float MeanSquare(std::span<const float> samples) {
  double sum = 0;
  for (const float sample : samples) sum += double{sample} * sample;
  return samples.empty() ? 0 : static_cast<float>(sum / static_cast<double>(samples.size()));
}

/// The root mean square of the steps between neighbouring samples.
float TypicalStep(std::span<const float> samples) {
  double sum = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const double step = double{samples[i]} - samples[i - 1];
    sum += step * step;
  }
  // Taking at least 2 as the size keeps the unsigned subtraction from wrapping and the divisor
  // from zero; an empty or single sample gives 0.
  return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 2) - 1)));
}

// An in-place radix-2 Fourier transform without scaling; the number of values must be a power of
// two.
void Transform(std::vector<std::complex<float>>& values) {
  const std::size_t size = values.size();
  // Puts the values in bit-reversed order, with `j` as the mirrored counter: of 8 values, 1 trades
  // with 4 and 3 with 6. The test i < j swaps each pair once, not back again.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const float angle = -2 * kPi / static_cast<float>(length);
    const std::complex<float> turn(std::cos(angle), std::sin(angle));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<float> twiddle(1);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<float> odd = values[start + k + length / 2] * twiddle;
        // The difference is written first, because the next line overwrites the value it reads.
        values[start + k + length / 2] = values[start + k] - odd;
        values[start + k] += odd;
        twiddle *= turn;
      }
    }
  }
}

}  // namespace

SoundFigures Measure(std::span<const float> samples, bool loop) {
  SoundFigures figures{.seconds = static_cast<float>(samples.size()) / kSampleRate};
  if (samples.empty()) return figures;
  for (const float sample : samples) {
    figures.peak = std::max(figures.peak, std::abs(sample));
    if (std::abs(sample) >= kFullScale) ++figures.clipped;
  }
  figures.rms = std::sqrt(MeanSquare(samples));
  // Clicks are counted in typical steps: a first sample of 0.1 in a sound that moves by 0.02 gives
  // 5. The lower limit avoids dividing by zero in silence.
  const float step = std::max(TypicalStep(samples), 1e-6F);
  figures.clickStart = std::abs(samples.front()) / step;
  figures.clickEnd = std::abs(samples.back()) / step;
  if (loop) {
    figures.seam = std::abs(samples.front() - samples.back()) / step;
    // Half the length at most, so that the two ends of a short loop do not overlap.
    const auto side = std::min(samples.size() / 2, static_cast<std::size_t>(kSeamSeconds * kSampleRate));
    const float around = (MeanSquare(samples.first(side)) + MeanSquare(samples.last(side))) / 2;
    // Level around the seam against the whole: 0.01 against 0.04 is about -6 dB, a dip, while a
    // positive value is a bump.
    figures.seamLevel = Decibels(around) - Decibels(Square(figures.rms));
  }
  return figures;
}

std::vector<float> Spectrum(std::span<const float> samples) {
  std::vector<std::complex<float>> values(samples.size());
  float windowSum = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float hann = 0.5F - 0.5F * std::cos(2 * kPi * static_cast<float>(i) / static_cast<float>(samples.size()));
    values[i] = samples[i] * hann;
    windowSum += hann;
  }
  Transform(values);
  std::vector<float> magnitudes(samples.size() / 2);
  // Dividing by the window's sum undoes its damping, and the 2 adds the mirrored upper half, so a
  // sine of amplitude 1 centred on a bin reads 1. Bin 0 has no mirror and reads double.
  for (std::size_t i = 0; i < magnitudes.size(); ++i) magnitudes[i] = 2 * std::abs(values[i]) / windowSum;
  return magnitudes;
}

SoundPrint SoundPrint::Of(std::span<const float> samples) {
  SoundPrint print{.seconds = static_cast<float>(samples.size()) / kSampleRate};
  std::array<double, kBands> power{};
  std::vector<float> window(kWindow);
  for (std::size_t start = 0; start < samples.size(); start += kWindow / 2) {
    // Clears the previous window, so the last, partly filled one ends in silence.
    std::ranges::fill(window, 0.F);
    std::ranges::copy(samples.subspan(start, std::min<std::size_t>(kWindow, samples.size() - start)), window.begin());
    const std::vector<float> magnitudes = Spectrum(window);
    // Skips bin 0, whose logarithm would be minus infinity.
    for (std::size_t bin = 1; bin < magnitudes.size(); ++bin) {
      const float hertz = static_cast<float>(bin) * kSampleRate / kWindow;
      // Three bands to the octave: 100 Hz falls in band 3. Rounding down, not toward zero, gives
      // 40 Hz band -1 and drops it instead of adding it to band 0.
      const int band = static_cast<int>(std::floor(3 * std::log2(hertz / kLowestBand)));
      if (band >= 0 && band < kBands) power[band] += double{magnitudes[bin]} * magnitudes[bin];
    }
  }
  double total = 1e-12;
  for (const double each : power) total += each;
  for (int band = 0; band < kBands; ++band) print.bands[band] = Decibels(static_cast<float>(power[band] / total));

  const auto slice = static_cast<std::size_t>(kSliceSeconds * kSampleRate);
  float loudest = 1e-12F;
  for (int i = 0; i < kSlices; ++i) {
    // Past the end the slice is empty and falls to the floor, so a sound's length shows in its
    // loudness.
    const std::size_t start = std::min(samples.size(), i * slice);
    print.loudness[i] = MeanSquare(samples.subspan(start, std::min(slice, samples.size() - start)));
    loudest = std::max(loudest, print.loudness[i]);
  }
  for (float& each : print.loudness) each = Decibels(each / loudest);
  return print;
}

float SoundPrint::Distance(const SoundPrint& other) const {
  float bandGap = 0;
  for (int band = 0; band < kBands; ++band) bandGap += std::abs(bands[band] - other.bands[band]);
  float loudnessGap = 0;
  for (int i = 0; i < kSlices; ++i) loudnessGap += std::abs(loudness[i] - other.loudness[i]);
  // Mean gap of the bands plus half the mean gap of loudness: 6 dB and 4 dB give 8.
  return bandGap / kBands + loudnessGap / kSlices / 2;
}

}  // namespace ink

#pragma once

#include <array>
#include <span>
#include <vector>

namespace ink {

/// What a sound's samples say about its level and its edges. Levels are shares of full scale.
struct SoundFigures {
  float seconds = 0;
  float peak = 0;
  float rms = 0;
  /// Samples at or past full scale.
  int clipped = 0;
  /// The jump out of silence into the first sample, and from the last sample back into it, over the sound's typical
  /// step between neighbouring samples: near 1 or below is a smooth edge, and a click stands well above it.
  float clickStart = 0;
  float clickEnd = 0;
  /// For a loop, the step from the last sample to the first on the same scale, and the level of the 50 ms on either
  /// side of that point in decibels against the whole: a gap shows as a deep fall.
  float seam = 0;
  float seamLevel = 0;
};

SoundFigures Measure(std::span<const float> samples, bool loop);

/// The share of a sound's energy in each of a run of bands a third of an octave wide, and its loudness over its first
/// second, both in decibels: what a listener tells two short sounds apart by.
struct SoundPrint {
  static constexpr int kBands = 24;
  static constexpr int kSlices = 20;

  static SoundPrint Of(std::span<const float> samples);
  /// 0 for two copies; the mean gap in decibels between their bands, with their loudness curves counting half.
  float Distance(const SoundPrint& other) const;

  std::array<float, kBands> bands{};
  std::array<float, kSlices> loudness{};
  float seconds = 0;
};

/// The magnitudes of the first half of the spectrum of a Hann window of `samples`, whose size is a power of two.
std::vector<float> Spectrum(std::span<const float> samples);

}  // namespace ink

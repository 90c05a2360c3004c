#pragma once

#include <span>
#include <string_view>

#include "platform/render/texture.h"

namespace ink {

/// A sound drawn for the eye: its name, its waveform over its whole length with clipped samples in red, and below it
/// a spectrogram from 40 Hz to 16 kHz on a scale of octaves, brighter for louder.
Pixels PictureOf(std::string_view name, std::span<const float> samples, int width);

/// Lays pictures of equal size in rows of `columns`.
Pixels SheetOf(std::span<const Pixels> pictures, int columns);

}  // namespace ink

#pragma once

#include <vector>

#include "platform/audio/recipe.h"

namespace ink {

inline constexpr int kSampleRate = 44100;

/// Mono samples, the same at every call.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace ink

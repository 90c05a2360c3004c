#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/audio/recipe.h"

namespace ink {

/// A sound, known by its resource path. Clips last for the run, so a field that names one is a `const AudioClip*`.
class AudioClip {
 public:
  /// Null when there is none. Fails when its recipe is malformed.
  static const AudioClip* Find(std::string_view path);
  /// Fails when there is none.
  static const AudioClip& Load(std::string_view path);

  AudioClip(std::string path, Recipe recipe) : path(std::move(path)), recipe(std::move(recipe)) {}

  const std::string& Path() const { return path; }
  /// Seconds.
  float Length() const { return recipe.length; }
  /// Mono, at kSampleRate. The sound is synthesised at the first call, so a silent run never pays for it.
  std::span<const float> Samples() const;

 private:
  std::string path;
  Recipe recipe;
  mutable std::vector<float> samples;
};

}  // namespace ink

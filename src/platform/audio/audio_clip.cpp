/*
 * Keeps one clip per path for the run: Find reads a recipe at its first request, and Samples
 * synthesises it only when asked.
 */
#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/synthesiser.h"
#include "platform/base/failure.h"
#include "platform/base/per_run.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"

namespace ink {

const AudioClip* AudioClip::Find(std::string_view path) {
  auto& clips = PerRun<std::map<std::string, AudioClip, std::less<>>>();
  if (const auto found = clips.find(path); found != clips.end()) return &found->second;
  const std::string key(path);
  if (!Resources::Exists(key + ".json")) return nullptr;
  // A map's entries stay where they are as others are added, so pointers handed out earlier remain
  // valid.
  return &clips.try_emplace(key, key, Recipe::Read(Json::Load(path))).first->second;
}

const AudioClip& AudioClip::Load(std::string_view path) {
  const AudioClip* clip = Find(path);
  if (clip == nullptr) Fail("there is no sound {}.json", path);
  return *clip;
}

std::span<const float> AudioClip::Samples() const {
  // Fills the mutable cache, so the span returned points into the clip itself.
  if (samples.empty()) samples = Synthesise(recipe);
  return samples;
}

}  // namespace ink

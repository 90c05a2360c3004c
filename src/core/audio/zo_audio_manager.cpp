/*
 * Lends audio sources from a pool and takes them back when their sound has ended. GetSource moves
 * a source from the pool to the playing or the looping list, and the routine PlayAndReturn starts
 * it, watches it and returns it. Stopping only silences a source; the same routine then notices
 * and puts it back. Pausing records the source in a list that the routine consults. Init has to
 * run before the pool holds anything.
 */
#include "core/audio/zo_audio_manager.h"

#include "platform/base/per_run.h"

namespace ink {
namespace {

bool Holds(const std::vector<Ref<AudioSource>>& sources, const AudioSource* source) {
  return std::find(sources.begin(), sources.end(), source) != sources.end();
}

// Removes a single entry, even if the source is listed more than once, and tells whether there was
// one.
bool EraseOne(std::vector<Ref<AudioSource>>& sources, const AudioSource* source) {
  const auto found = std::find(sources.begin(), sources.end(), source);
  if (found == sources.end()) return false;
  sources.erase(found);
  return true;
}

}  // namespace

Ref<ZOAudioManager> ZOAudioManager::Instance() { return PerRun<Ref<ZOAudioManager>>(); }

void ZOAudioManager::OnWake() {
  // A later manager takes the place only when the reference has become empty.
  if (!Instance()) PerRun<Ref<ZOAudioManager>>() = this;
}

void ZOAudioManager::Init() {
  for (int i = 0; i < InitialPoolSize; ++i) audioSourcePool.emplace_back(GetNode().Add<AudioSource>());
}

void ZOAudioManager::SetSound(bool open) {
  constexpr float kMusicVolume = 0.75F;
  openSound = open;
  if (open) {
    // Does nothing while the music slot is taken, so opening the sound twice does not start the
    // music twice.
    PlayMusic("bgm", {.volume = kMusicVolume, .isLoop = true});
  } else {
    StopAllAudio({});
  }
}

const AudioClip* ZOAudioManager::ClipNamed(const std::string& clipName) {
  // A new entry starts as null and stays so if the clip is not found; later calls then get null
  // without another search.
  const auto [entry, isNew] = soundCache.try_emplace(clipName);
  if (isNew) entry->second = AudioClip::Find(audioPath + clipName);
  return entry->second;
}

AudioSource* ZOAudioManager::PlayMusic(const std::string& clipName, const Playback& playback) {
  // Null here means that the slot is taken, not that the clip is missing.
  if (isPlayingMusic) return nullptr;
  AudioSource* source = PlayAudioClip(clipName, playback);
  isPlayingMusic = source != nullptr;
  return source;
}

AudioSource* ZOAudioManager::PlayAudioClip(const std::string& clipName, const Playback& playback) {
  return openSound ? PlayAudioClip(ClipNamed(clipName), playback) : nullptr;
}

AudioSource* ZOAudioManager::PlayAudioClip(const AudioClip* clip, const Playback& playback) {
  if (!openSound || clip == nullptr) return nullptr;
  AudioSource& source = GetSource(SourceType::SFX, playback.isLoop);
  source.SetLooping(playback.isLoop);
  source.SetClip(clip);
  source.SetPitch(playback.pitch);
  source.SetVolume(playback.isFadeIn ? 1 : playback.volume);
  Start(PlayAndReturn(source, playback.delay));
  return &source;
}

void ZOAudioManager::PlayAudioSource(AudioSource* source) {
  if (source != nullptr && source->Clip() != nullptr) Start(PlayAndReturn(source, 0));
}

AudioSource& ZOAudioManager::GetNewAudioSourceWithClip(const std::string& clipName, bool isLoop) {
  AudioSource& source = GetSource(SourceType::SFX, isLoop);
  source.SetLooping(isLoop);
  // The source is set up but not started. It stays out of the pool until PlayAudioSource, whose
  // routine returns it, or a direct ReturnSourceToPool.
  source.SetClip(ClipNamed(clipName));
  source.SetVolume(1);
  return source;
}

AudioSource& ZOAudioManager::GetSource(SourceType type, bool isLoop) {
  // A source made here joins the pool once it is returned, so the pool grows to meet demand.
  if (audioSourcePool.empty()) return GetNode().Add<AudioSource>();
  AudioSource& source = *audioSourcePool.back();
  audioSourcePool.pop_back();
  if (type == SourceType::SFX) (isLoop ? loopingSources : playingSources).emplace_back(source);
  return source;
}

Routine ZOAudioManager::PlayAndReturn(Ref<AudioSource> source, float delay) {
  constexpr float kCheckInterval = 0.5F;
  if (delay > 0) co_await Seconds{delay};
  if (source) source->Play();
  // Waits before the first check, then looks every half second: without a delay, a sound of 1.2
  // seconds is returned at 1.5. A paused source is not playing either, so the pause list keeps it
  // from being taken for a finished one.
  do {
    co_await Seconds{kCheckInterval};
  } while (source && (source->IsPlaying() || GetPauseStateOf(*source)));
  ReturnSourceToPool(source.Get());
}

void ZOAudioManager::ReturnSourceToPool(AudioSource* source) {
  // A source listed twice in the pool would be lent to two sounds at once.
  if (source == nullptr || Holds(audioSourcePool, source)) return;
  source->SetClip(nullptr);
  source->SetPitch(1);
  source->SetLooping(false);
  audioSourcePool.emplace_back(source);
  if (!EraseOne(playingSources, source)) EraseOne(loopingSources, source);
}

// Returns a copy, so callers can loop over it whatever happens to the two lists.
ZOAudioManager::Sources ZOAudioManager::SourcesInUse() const {
  Sources sources = playingSources;
  sources.insert(sources.end(), loopingSources.begin(), loopingSources.end());
  return sources;
}

void ZOAudioManager::StopAudioSource(AudioSource& source, float fadeDuration) {
  if (Holds(SourcesInUse(), &source)) FadeOutSourceAndStop(source, fadeDuration);
}

void ZOAudioManager::FadeOutSourceAndStop(AudioSource& source, float /*fadeDuration*/) {
  source.SetVolume(0);
  source.Stop();
}

void ZOAudioManager::StopAllAudio(const Callback<>& callback) {
  // A call made while another is stopping the sources skips the work but still gets its callback.
  if (!isBusyStoppingAudioSources) {
    isBusyStoppingAudioSources = true;
    isPlayingMusic = false;
    for (const Ref<AudioSource>& source : SourcesInUse()) FadeOutSourceAndStop(*source, fadeOutDuration);
    isBusyStoppingAudioSources = false;
  }
  callback();
}

void ZOAudioManager::PauseAllAudio() {
  for (const Ref<AudioSource>& source : SourcesInUse()) {
    source->Pause();
    // This entry is what makes PlayAndReturn wait for the source until it is resumed.
    pausedStateList.push_back(source);
  }
}

void ZOAudioManager::ResumeAllAudio() {
  for (const Ref<AudioSource>& source : SourcesInUse()) {
    source->Resume();
    EraseOne(pausedStateList, source.Get());
  }
}

bool ZOAudioManager::GetPauseStateOf(const AudioSource& source) const { return Holds(pausedStateList, &source); }

}  // namespace ink

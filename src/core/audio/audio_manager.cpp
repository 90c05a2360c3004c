/*
 * Plays effects and tracks on child nodes, and the background music on a source of the manager's
 * own node. TakeChild supplies a child for a sound and FreeChild gives it back, with the child's
 * name telling whether it is idle. An effect is driven by a routine that waits, plays and frees
 * the child. A track starts at once and is kept in a map by id, and in a second one if it was
 * started by path; OnPhysicsStep clears away those that have ended.
 */
#include "core/audio/audio_manager.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"

namespace ink {
namespace {

constexpr std::string_view kIdleName = "0";
// Below this listener volume an effect is dropped instead of being started unheard.
constexpr float kSilence = 0.01F;

/// The source of one child, with the routine of the effect that it plays.
struct ChildSource : AudioSource {
  // FreeChild stops the routine through this handle. It stays empty on a child that has only
  // played tracks.
  Ref<RunningRoutine> effect;
};

// Searches by value, since a source does not know the id or path under which it is stored.
template <class Tracks>
auto EntryOf(Tracks& tracks, const AudioSource* source) {
  return std::ranges::find_if(tracks, [source](const auto& track) { return track.second == source; });
}

}  // namespace

void AudioManager::OnWake() {
  if (!Keep()) return;
  m_musicAS = GetNode().GetOrAdd<AudioSource>();
  m_musicAS->SetLooping(true);
}

void AudioManager::SetSoundVolume(float value) {
  soundVolume = value;
  for (const Node* child : GetNode().Children()) child->Require<AudioSource>().SetVolume(value);
}

void AudioManager::PlaySoundEffect(std::string_view resourcePath, float volume, float delay, bool useSearchPath) {
  if (Volume() < kSilence || loadPath != LoadPath::Resources) return;
  if (const AudioClip* clip = ClipAt(resourcePath, useSearchPath)) {
    StartEffect(*clip, resourcePath, volume, delay);
  } else {
    Log::Warning("Sound not found: " + std::string(resourcePath));
  }
}

void AudioManager::PlaySoundEffect(const AudioClip* clip, float volume, float delay) {
  if (clip != nullptr && Volume() >= kSilence) StartEffect(*clip, clip->Path(), volume, delay);
}

// Stops the first match only. The path may be any part of the child's name, so "hit" also finds
// "Sound/hit2". Returning at once also matters because FreeChild may destroy a child of the list
// being walked.
void AudioManager::StopSoundEffect(std::string_view resourcePath) {
  for (const Node* child : GetNode().Children()) {
    auto& source = child->Require<AudioSource>();
    const bool matches = child->Name().find(resourcePath) != std::string::npos;
    if (matches && child->IsActive() && source.Clip() != nullptr && !source.IsLooping()) return FreeChild(source);
  }
}

void AudioManager::StartEffect(const AudioClip& clip, std::string_view name, float volume, float delay) {
  // The cast holds because TakeChild puts a ChildSource on the children it hands out.
  auto& source = static_cast<ChildSource&>(TakeChild(name, clip, volume, false));
  source.effect = Start(RunEffect(source, delay));
}

Routine AudioManager::RunEffect(Ref<AudioSource> source, float delay) {
  constexpr float kAfterglow = 0.5F;
  co_await Seconds{delay};
  // During the delay the child may have been destroyed or freed, and a freed one has no clip.
  if (!source || source->Clip() == nullptr) co_return;
  source->Play();
  // With a delay of 1 and a clip of 2 seconds, the child is freed after 1 + 2 + 0.5 = 3.5 seconds.
  co_await Seconds{source->Clip()->Length() + kAfterglow};
  if (source) FreeChild(*source);
}

AudioManager::TrackId AudioManager::PlayMusic(std::string_view resourcePath, float volume, bool isLoop,
                                              bool dontDestroy, bool useSearchPath) {
  // A track that is still held for this path is used again: it restarts if it was not playing, and
  // keeps its old volume either way.
  if (AudioSource* source = GetMusicByPath(resourcePath)) {
    if (!source->IsPlaying()) {
      source->SetLooping(isLoop);
      source->Play();
    }
    const auto track = EntryOf(m_musicAudio, source);
    return track != m_musicAudio.end() ? TrackId(track->first) : std::nullopt;
  }
  TrackId id = PlayMusic(ClipAt(resourcePath, useSearchPath), volume, isLoop, dontDestroy);
  // Only tracks started by path get this second entry; it refers to the same source as the one
  // under the id.
  if (id) m_musicPathAudio[std::string(resourcePath)] = GetMusicByGUID(*id);
  return id;
}

AudioManager::TrackId AudioManager::PlayMusic(const AudioClip* clip, float volume, bool isLoop, bool dontDestroy) {
  if (clip == nullptr) return std::nullopt;
  std::string id = Guid::New().ToString();
  AudioSource& source = TakeChild("Music_" + id, *clip, volume, isLoop);
  if (dontDestroy) source.GetNode().Persist();
  source.Play();
  m_musicAudio[id] = source;
  return id;
}

void AudioManager::OnPhysicsStep() {
  // The ids are gathered first because StopMusicByGUID erases from the map that this loop walks.
  std::vector<std::string> finished;
  for (const auto& [id, source] : m_musicAudio) {
    if (!source || (!source->IsLooping() && !source->IsPlaying())) finished.push_back(id);
  }
  for (const std::string& id : finished) StopMusicByGUID(id);
}

AudioSource* AudioManager::FindTrack(const Tracks& tracks, std::string_view key) {
  const auto track = tracks.find(key);
  return track != tracks.end() ? track->second.Get() : nullptr;
}

void AudioManager::StopTrack(Tracks& tracks, Tracks& others, std::string_view key) {
  const auto track = tracks.find(key);
  if (track == tracks.end()) return;
  if (AudioSource* source = track->second.Get()) {
    // Both maps may name the source, so the other entry goes too; otherwise it would point at a
    // child that is soon playing something else.
    if (const auto other = EntryOf(others, source); other != others.end()) others.erase(other);
    FreeChild(*source);
  }
  tracks.erase(track);
}

void AudioManager::PlayBgMusic(std::string_view resourcePath, bool isLoop, bool isContinue, bool useSearchPath) {
  // A fade out is undone even when the track cannot be had.
  Tween::StopAll(*m_musicAS);
  m_musicAS->SetVolume(1);
  PlayBgMusic(ClipAt(resourcePath, useSearchPath), isLoop, isContinue);
}

void AudioManager::PlayBgMusic(const AudioClip* clip, bool isLoop, bool isContinue) {
  if (clip == nullptr) return;
  // A fade from StopBgMusic that was still running would lower the volume of the new music and
  // then stop it.
  Tween::StopAll(*m_musicAS);
  m_musicAS->SetVolume(1);
  m_musicAS->SetLooping(isLoop);
  // Checked after volume and looping are set, so these apply even to music that simply plays on.
  if (isContinue && m_musicAS->Clip() == clip && m_musicAS->IsPlaying()) return;
  m_musicAS->SetClip(clip);
  m_musicAS->Play();
}

void AudioManager::StopBgMusic() {
  constexpr float kFadeSeconds = 0.2F;
  AudioSource* music = m_musicAS.Get();
  Tween::Value(*music, music->Volume(), 0, kFadeSeconds, [music](float volume) {
    music->SetVolume(volume);
  }).Then({music, &AudioSource::Stop});
}

void AudioManager::StopAll(bool stopBgMusic) {
  m_musicAudio.clear();
  m_musicPathAudio.clear();
  for (Node* child : GetNode().Children()) {
    // Without a clip, an effect still waiting out its delay ends instead of playing.
    child->Require<AudioSource>().SetClip(nullptr);
    child->Destroy();
  }
  if (stopBgMusic) StopBgMusic();
}

const AudioClip* AudioManager::ClipAt(std::string_view resourcePath, bool useSearchPath) {
  if (loadPath != LoadPath::Resources) return nullptr;
  // With the search path "Audio/", "hit" is looked up as "Audio/hit". The key below is a view into
  // this string, which therefore has to outlive it.
  const std::string prefixed = useSearchPath && !searchPath.empty() ? searchPath + std::string(resourcePath) : "";
  const std::string_view key = prefixed.empty() ? resourcePath : prefixed;
  auto cached = m_Clip.find(key);
  // A failed search is stored as well, so a missing clip is searched for only once per key.
  if (cached == m_Clip.end()) cached = m_Clip.emplace(key, AudioClip::Find(key)).first;
  return cached->second;
}

AudioSource& AudioManager::TakeChild(std::string_view name, const AudioClip& clip, float volume, bool isLoop) {
  const auto children = GetNode().Children();
  // A doomed child can still be listed under the idle name, and a sound given to it would be lost.
  const auto idle = std::ranges::find_if(
      children, [](const Node* child) { return child->Name() == kIdleName && !child->IsDoomed(); });
  Node& child = idle != children.end() ? **idle : GetNode().AddChild("");
  child.SetName(std::string(name));
  auto& source = child.GetOrAdd<ChildSource>();
  source.SetClip(&clip);
  source.SetLooping(isLoop);
  // A sound volume of 0.5 and a volume of 0.8 give 0.4.
  source.SetVolume(soundVolume * volume);
  return source;
}

void AudioManager::FreeChild(AudioSource& source) {
  // An effect that was stopped early must not come back to cut off the child's next sound.
  if (const auto& effect = static_cast<ChildSource&>(source).effect) effect->Stop();
  source.SetClip(nullptr);
  if (GetNode().ChildCount() > soundsOpacity) {
    source.GetNode().Destroy();
  } else {
    source.GetNode().SetName(std::string(kIdleName));
  }
}

}  // namespace ink

#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/persistent_singleton.h"
#include "platform/audio/audio_source.h"

namespace ink {

/// The game's audio player: one-shot effects, tracks that can be stopped by id or path, and the background music.
/// Each effect and track plays on a child node, and idle children are reused.
class AudioManager : public PersistentSingleton<AudioManager> {
 public:
  enum class LoadPath { Resources, StreamingAssets };
  using TrackId = std::optional<std::string>;

  static constexpr const char* kNodeName = "[AudioManager]";

  /// Only clips from the resources can be played by path.
  LoadPath loadPath = LoadPath::Resources;
  /// Put before a path by the calls that ask for it.
  std::string searchPath;
  /// With more children than this, a freed one is destroyed.
  int soundsOpacity = 20;

  /// The listener's volume. At 0 no effect is even started.
  float Volume() const { return Mixer::Instance().Volume(); }
  void SetVolume(float value) { Mixer::Instance().SetVolume(value); }
  /// A factor for every effect and track, but not for the background music.
  float SoundVolume() const { return soundVolume; }
  void SetSoundVolume(float value);

  /// The delay is game time.
  void PlaySoundEffect(std::string_view resourcePath, float volume = 1, float delay = 0, bool useSearchPath = true);
  void PlaySoundEffect(const AudioClip* clip, float volume = 1, float delay = 0);
  void StopSoundEffect(std::string_view resourcePath);

  /// A path has one track at a time: while that lasts, its id is the answer.
  TrackId PlayMusic(std::string_view resourcePath, float volume = 1, bool isLoop = false, bool dontDestroy = false,
                    bool useSearchPath = true);
  TrackId PlayMusic(const AudioClip* clip, float volume = 1, bool isLoop = false, bool dontDestroy = false);
  void StopMusicByGUID(std::string_view guid) { StopTrack(m_musicAudio, m_musicPathAudio, guid); }
  void StopMusicByPath(std::string_view path) { StopTrack(m_musicPathAudio, m_musicAudio, path); }
  AudioSource* GetMusicByGUID(std::string_view guid) const { return FindTrack(m_musicAudio, guid); }
  AudioSource* GetMusicByPath(std::string_view path) const { return FindTrack(m_musicPathAudio, path); }

  /// With `isContinue`, a clip that is already playing does not start over.
  void PlayBgMusic(std::string_view resourcePath, bool isLoop = true, bool isContinue = true,
                   bool useSearchPath = true);
  void PlayBgMusic(const AudioClip* clip, bool isLoop = true, bool isContinue = true);
  void StopBgMusic();
  float BgMusicVolume() const { return m_musicAS->Volume(); }
  void SetBgMusicVolume(float value) { m_musicAS->SetVolume(value); }
  AudioSource& BgmAudioSource() const { return *m_musicAS; }

  void StopAll(bool stopBgMusic);

  void OnWake() override;
  void OnPhysicsStep() override;

 private:
  using Tracks = std::map<std::string, Ref<AudioSource>, std::less<>>;

  static AudioSource* FindTrack(const Tracks& tracks, std::string_view key);
  void StopTrack(Tracks& tracks, Tracks& others, std::string_view key);
  const AudioClip* ClipAt(std::string_view resourcePath, bool useSearchPath);
  void StartEffect(const AudioClip& clip, std::string_view name, float volume, float delay);
  Routine RunEffect(Ref<AudioSource> source, float delay);
  AudioSource& TakeChild(std::string_view name, const AudioClip& clip, float volume, bool isLoop);
  void FreeChild(AudioSource& source);

  Ref<AudioSource> m_musicAS;
  Tracks m_musicAudio;
  Tracks m_musicPathAudio;
  /// Holds null for a clip that is missing.
  std::map<std::string, const AudioClip*, std::less<>> m_Clip;
  float soundVolume = 1;
};

}  // namespace ink

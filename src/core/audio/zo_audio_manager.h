#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/signal.h"

namespace ink {

/// An audio player with a pool of sources on its own node and one slot for music, for a scene that carries it. The
/// game's own sounds go through AudioManager.
class ZOAudioManager : public Component {
 public:
  enum class SourceType { Music, SFX };
  struct Playback {
    float volume = 1;
    float pitch = 1;
    bool isLoop = false;
    bool isFadeIn = false;  ///< plays at full volume instead
    float delay = 0;        ///< seconds of game time
  };

  /// The first one that woke.
  static Ref<ZOAudioManager> Instance();

  // Set by the template.
  int InitialPoolSize = 0;
  std::string audioPath = "Audio/";
  float fadeOutDuration = 0.25F;

  void Init();
  void SetSound(bool open);

  /// These three answer null when nothing is played. The music's slot stays taken until StopAllAudio().
  AudioSource* PlayMusic(const std::string& clipName, const Playback& playback);
  AudioSource* PlayAudioClip(const AudioClip* clip, const Playback& playback);
  AudioSource* PlayAudioClip(const std::string& clipName, const Playback& playback);
  void PlayAudioSource(AudioSource* source);
  AudioSource& GetNewAudioSourceWithClip(const std::string& clipName, bool isLoop);
  /// A source that had to be made because the pool was empty is on no list: it cannot be stopped or paused from here.
  AudioSource& GetSource(SourceType type, bool isLoop);
  void ReturnSourceToPool(AudioSource* source);

  void StopAudioSource(AudioSource& source, float fadeDuration);
  /// Stops at once, whatever the duration.
  static void FadeOutSourceAndStop(AudioSource& source, float fadeDuration);
  void StopAllAudio(const Callback<>& callback);
  void PauseAllAudio();
  void ResumeAllAudio();
  bool GetPauseStateOf(const AudioSource& source) const;

  void OnWake() override;
  void OnFirstFrame() override { Init(); }

 private:
  using Sources = std::vector<Ref<AudioSource>>;

  const AudioClip* ClipNamed(const std::string& clipName);
  Sources SourcesInUse() const;
  Routine PlayAndReturn(Ref<AudioSource> source, float delay);

  Sources audioSourcePool;
  Sources playingSources;
  Sources loopingSources;
  Sources pausedStateList;
  std::map<std::string, const AudioClip*> soundCache;  ///< null for a clip that is missing
  bool openSound = true;
  bool isPlayingMusic = false;
  bool isBusyStoppingAudioSources = false;
};

}  // namespace ink

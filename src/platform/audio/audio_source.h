#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace ink {

/// Plays one clip at a time, until it ends or the component stops running.
///
/// Whether it is playing follows real time and not the sound device, so a run is the same with and without one.
class AudioSource : public Component {
 public:
  const AudioClip* Clip() const { return clip; }
  /// Stops what is playing.
  void SetClip(const AudioClip* value);
  float Volume() const { return settings.volume; }
  void SetVolume(float value) { Adjust({value, settings.pitch, settings.looping}); }
  float Pitch() const { return settings.pitch; }
  void SetPitch(float value) { Adjust({settings.volume, value, settings.looping}); }
  bool IsLooping() const { return settings.looping; }
  void SetLooping(bool value) { Adjust({settings.volume, settings.pitch, value}); }

  /// From the start of the clip.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  /// False while paused.
  bool IsPlaying() const;

  void OnDisabled() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  void Adjust(const Mixer::Settings& wanted);
  /// Seconds into the clip, counting on through its repeats.
  double Progress() const;
  /// Brings the state up to date before the pace of the playing changes.
  void CatchUp();

  const AudioClip* clip = nullptr;
  Mixer::Settings settings;
  Mixer::VoiceId voice = 0;
  State state = State::Stopped;
  double markProgress = 0;
  double markTime = 0;
};

}  // namespace ink

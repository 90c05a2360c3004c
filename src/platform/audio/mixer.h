#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/scene/signal.h"

namespace ink {

class AudioClip;

/// The sound output. It is silent until a device is opened, and nothing that the game can read depends on it.
///
/// A battle asks for far more sounds than anyone could tell apart, so the mixer leaves out those that would only add
/// noise, and fits each new sound into the headroom that those already sounding leave, quieter if need be, so that the
/// output stays under full scale without a limiter having to pump.
class Mixer {
 public:
  /// Names one playing of a clip. Once that has ended, and for 0, every operation does nothing.
  using VoiceId = std::uint64_t;
  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool looping = false;
  };

  static Mixer& Instance() { return PerRun<Mixer>(); }
  Mixer();
  ~Mixer();

  /// Stays silent, with a line in the log, when the machine has no sound device.
  void OpenDevice();
  /// Mixes into memory instead, as far as ReadLoopback() asks.
  void OpenLoopback();
  std::vector<float> ReadLoopback(float seconds);

  /// The listener's volume, from 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float value);
  /// Silences the game without touching the player's volume.
  void SetMuted(bool value);
  /// Synthesises the clip now, so that its first playing does not hold a frame up.
  void Prepare(const AudioClip& clip);

  VoiceId Play(const AudioClip& clip, const Settings& settings);
  void Adjust(VoiceId id, const Settings& settings);
  void SetPaused(VoiceId id, bool paused);
  void Stop(VoiceId id);

  /// Every clip that is asked for, heard or not.
  Signal<const AudioClip&> played;

 private:
  struct Output;

  std::unique_ptr<Output> output;
  float volume = 1;
  bool muted = false;
};

}  // namespace ink

#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synthesiser.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

constexpr int kVoices = 48;
/// Beyond this many voices, only a clip that is not sounding yet gets one.
constexpr int kCrowd = 20;
constexpr int kCopiesOfAClip = 4;
/// Copies that start closer together than this are heard as one louder sound.
constexpr double kEchoSeconds = 0.045;
/// The loudest that the voices may add up to, as a share of full scale, so that the output never reaches its limiter.
constexpr float kHeadroom = 0.97F;
/// A sound that would have to be made quieter than this share of its own level to fit is left out: it would be lost
/// in the din anyway.
constexpr float kQuietestFit = 0.2F;
/// How finely a clip's loudness is followed over its length.
constexpr float kEnvelopeSeconds = 0.04F;
/// How far a sounding voice is looked ahead of, in stretches of kEnvelopeSeconds: as far as a new sound's own peak
/// mostly lies from its start.
constexpr std::size_t kStretchesAhead = 2;

/// A clip's samples on the device, and how loud it is at each moment.
struct Buffer {
  ALuint name = 0;
  float peak = 0;
  std::vector<float> envelope;  ///< the peak of each stretch of kEnvelopeSeconds
};

struct Voice {
  ALuint source = 0;
  Mixer::VoiceId id = 0;
  const AudioClip* clip = nullptr;  ///< null while the voice is known to be free
  const Buffer* buffer = nullptr;
  double startTime = 0;
  Mixer::Settings settings;
  /// What the voice's volume is multiplied by to fit in the headroom.
  float fit = 1;

  /// The loudest that the voice can be over the next few stretches of its clip, which a sound started now overlaps.
  float LevelAt(double now) const {
    const auto stretch = static_cast<std::size_t>((now - startTime) * settings.pitch / kEnvelopeSeconds);
    const std::vector<float>& envelope = buffer->envelope;
    float loudest = 0;
    for (std::size_t ahead = stretch; ahead < stretch + kStretchesAhead; ++ahead) {
      if (!envelope.empty() && (ahead < envelope.size() || settings.looping)) {
        loudest = std::max(loudest, envelope[ahead % envelope.size()]);
      }
    }
    return loudest * Clamp01(settings.volume) * fit;
  }
};

bool IsSounding(const Voice& voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace

struct Mixer::Output {
  /// Takes over the device. Null when there is none or it cannot play.
  static std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) return nullptr;
    auto output = std::make_unique<Output>();
    output->device = device;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    output->context = alcCreateContext(device, attributes.data());
    if (output->context == nullptr) return nullptr;
    alcMakeContextCurrent(output->context);
    for (Voice& voice : output->voices) alGenSources(1, &voice.source);
    return output;
  }

  ~Output() {
    if (context != nullptr) {
      for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
      for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
  }

  const Buffer& BufferOf(const AudioClip& clip) {
    Buffer& buffer = buffers[&clip];
    if (buffer.name == 0) {
      const std::span<const float> samples = clip.Samples();
      alGenBuffers(1, &buffer.name);
      alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                   kSampleRate);
      const auto stretch = static_cast<std::size_t>(kEnvelopeSeconds * kSampleRate);
      for (std::size_t start = 0; start < samples.size(); start += stretch) {
        float loudest = 0;
        for (const float sample : samples.subspan(start, std::min(stretch, samples.size() - start))) {
          loudest = std::max(loudest, std::abs(sample));
        }
        buffer.envelope.push_back(loudest);
        buffer.peak = std::max(buffer.peak, loudest);
      }
    }
    return buffer;
  }

  /// What a new voice of the buffer must be multiplied by to fit beside those sounding, or 0 if it does not fit. Music
  /// always fits, since a loop made quieter would stay so.
  float FitOf(const Buffer& buffer, const Mixer::Settings& settings) const {
    const float level = buffer.peak * Clamp01(settings.volume);
    if (settings.looping || level <= 0) return 1;
    float taken = 0;
    for (const Voice& voice : voices) {
      if (voice.clip != nullptr) taken += voice.LevelAt(Time::Real());
    }
    const float fit = std::min(1.F, (kHeadroom - taken) / level);
    return fit >= kQuietestFit ? fit : 0;
  }

  /// A free voice, if the clip deserves one.
  Voice* Admit(const AudioClip& clip, bool looping) {
    Voice* free = nullptr;
    int busy = 0;
    int copies = 0;
    for (Voice& voice : voices) {
      if (voice.clip != nullptr && !IsSounding(voice)) voice.clip = nullptr;
      if (voice.clip == nullptr) {
        free = &voice;
        continue;
      }
      ++busy;
      if (voice.clip != &clip || looping) continue;
      if (Time::Real() - voice.startTime < kEchoSeconds) return nullptr;
      ++copies;
    }
    return copies == 0 || (copies < kCopiesOfAClip && busy < kCrowd) ? free : nullptr;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Voice, kVoices> voices;
  std::unordered_map<const AudioClip*, Buffer> buffers;
  VoiceId lastId = 0;

  /// Calls `use` with a voice that is still sounding.
  template <class Use>
  static void With(const std::unique_ptr<Output>& output, VoiceId id, Use use) {
    if (!output || id == 0) return;
    const auto voice = std::ranges::find(output->voices, id, &Voice::id);
    if (voice != output->voices.end() && IsSounding(*voice)) use(*voice);
  }
};

namespace {

void Apply(Voice& voice, const Mixer::Settings& settings) {
  voice.settings = settings;
  alSourcef(voice.source, AL_GAIN, Clamp01(settings.volume) * voice.fit);
  alSourcef(voice.source, AL_PITCH, settings.pitch);
  alSourcei(voice.source, AL_LOOPING, settings.looping ? AL_TRUE : AL_FALSE);
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
  output.reset();
  output = Output::Open(alcOpenDevice(nullptr), {});
  if (!output) Log::Warning("there is no sound device, so the game is silent");
  SetVolume(volume);
}

void Mixer::OpenLoopback() {
  output.reset();
  output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                             ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  if (!output) Fail("cannot mix sound into memory");
  SetVolume(volume);
}

std::vector<float> Mixer::ReadLoopback(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
  if (output) alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

void Mixer::SetVolume(float value) {
  volume = Clamp01(value);
  if (output) alListenerf(AL_GAIN, muted ? 0 : volume);
}

void Mixer::SetMuted(bool value) {
  muted = value;
  SetVolume(volume);
}

void Mixer::Prepare(const AudioClip& clip) {
  if (output) output->BufferOf(clip);
}

Mixer::VoiceId Mixer::Play(const AudioClip& clip, const Settings& settings) {
  played.Emit(clip);
  Voice* voice = output ? output->Admit(clip, settings.looping) : nullptr;
  if (voice == nullptr) return 0;
  const Buffer& buffer = output->BufferOf(clip);
  const float fit = output->FitOf(buffer, settings);
  if (fit == 0) return 0;
  *voice = {.source = voice->source,
            .id = ++output->lastId,
            .clip = &clip,
            .buffer = &buffer,
            .startTime = Time::Real(),
            .fit = fit};
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer.name));
  Apply(*voice, settings);
  alSourcePlay(voice->source);
  return voice->id;
}

void Mixer::Adjust(VoiceId id, const Settings& settings) {
  Output::With(output, id, [&settings](Voice& voice) { Apply(voice, settings); });
}

void Mixer::SetPaused(VoiceId id, bool paused) {
  Output::With(output, id, [paused](const Voice& voice) { (paused ? alSourcePause : alSourcePlay)(voice.source); });
}

void Mixer::Stop(VoiceId id) {
  Output::With(output, id, [](const Voice& voice) { alSourceStop(voice.source); });
}

}  // namespace ink

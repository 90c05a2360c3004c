/*
 * Renders a recipe of layers into one buffer of mono samples. PlayLayer has PlayNote make each
 * distinct note from an oscillator, a filter and a level, then adds it to two buffers of equal
 * length: the dry mix and the send that feeds the reverberation. Synthesise then finishes the
 * whole mix in a fixed order: reverberation, offset removal, folding or fading of the end, and
 * scaling to the peak. Nothing outlives a call, and the noise seeds come from the length and the
 * layer's position, so equal recipes give equal samples.
 */
#include "platform/audio/synthesiser.h"

#include <array>
#include <map>
#include <span>

#include "platform/base/math.h"
#include "platform/base/random.h"

namespace ink {
namespace {

using Samples = std::vector<float>;
constexpr float kTick = 1.F / kSampleRate;

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(std::lround(seconds * double{kSampleRate})); }

// Closes in on `to` without quite arriving: from 400 to 100, about 210 is left after
// `sweep.seconds`, since 37% of the gap remains.
float ValueAt(const Recipe::Sweep& sweep, float time) {
  return sweep.to + (sweep.from - sweep.to) * std::exp(-time / sweep.seconds);
}

float ValueAt(const Recipe::Wobble& wobble, float time) {
  return 1 + wobble.depth * std::sin(2 * kPi * wobble.rate * time);
}

float LevelAt(const Recipe::Voice& voice, float held, float time) {
  // The natural logarithm of 100, so that `decay` seconds after the attack 1% of the gap down to
  // the sustain level is left.
  constexpr float kFortyDecibels = 4.6F;
  const float fall = std::exp(-kFortyDecibels * std::max(time - voice.attack, 0.F) / voice.decay);
  // Above 1 while the note is held, which the clamp turns into full level; it reaches 0 at `held +
  // release`.
  const float release = Clamp01(1 - (time - held) / voice.release);
  return Clamp01(time / voice.attack) * Lerp(voice.sustain, 1.F, fall) * Square(release) * ValueAt(voice.tremolo, time);
}

/// One of the five waves, with its jumps rounded off so that high notes do not alias.
class Oscillator {
 public:
  Oscillator(Recipe::Wave wave, std::uint64_t seed) : wave(wave), noise(seed) {}

  /// `advance` is in cycles.
  float Next(float advance) {
    phase += advance;
    // One subtraction is enough because PlayNote keeps `advance` below half a cycle.
    if (phase >= 1) phase -= 1;
    switch (wave) {
      case Recipe::Wave::Sine:
        return std::sin(2 * kPi * phase);
      case Recipe::Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5F);
      case Recipe::Wave::Square:
        // Two saws half a cycle apart: their ramps cancel, which leaves -1 in the first half and 1
        // in the second, with both jumps already rounded.
        return Saw(phase, advance) - Saw(phase < 0.5F ? phase + 0.5F : phase - 0.5F, advance);
      case Recipe::Wave::Saw:
        return Saw(phase, advance);
      case Recipe::Wave::Noise:
        break;
    }
    return noise.Float(-1, 1);
  }

 private:
  static float Saw(float at, float advance) {
    const float ramp = 2 * at - 1;
    // Within one step of the jump the ramp is bent so that both sides meet at 0: at phase 0 it is
    // -1 + 1, and just below 1 it is 1 - 1.
    if (at < advance) return ramp + Square(1 - at / advance);
    if (at > 1 - advance) return ramp - Square(1 - (1 - at) / advance);
    return ramp;
  }

  Recipe::Wave wave;
  Random noise;
  float phase = 0;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  Filter(Recipe::Filter kind, float resonance) : kind(kind), damping(1 / resonance) {}

  // Must run before the first Next, as PlayNote does for each block: with `slope` and `scale`
  // still 0, the low and band pass give silence.
  void Tune(float cutoff) {
    slope = std::tan(kPi * cutoff * kTick);
    scale = 1 / (1 + slope * (slope + damping));
  }

  float Next(float input) {
    if (kind == Recipe::Filter::None) return input;
    const float band = (bandState + slope * (input - lowState)) * scale;
    const float low = lowState + slope * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    if (kind == Recipe::Filter::LowPass) return low;
    return kind == Recipe::Filter::BandPass ? band : input - damping * band - low;
  }

 private:
  Recipe::Filter kind;
  float damping;
  float slope = 0;
  float scale = 0;
  float bandState = 0;
  float lowState = 0;
};

Samples PlayNote(const Recipe::Voice& voice, const Recipe::Note& note, std::uint64_t seed) {
  // Sweeps and envelopes are worked out once a block, and the level slides in between.
  constexpr std::size_t kBlock = 32;
  constexpr float kFastestAdvance = 0.45F;
  const float held = voice.attack + note.held;
  // Rounds up to whole blocks, so every subspan below is full: 100 samples become 128. The result
  // is never empty, which PlayLayer relies on to tell a played note from a new one.
  Samples samples((SamplesIn(held + voice.release) / kBlock + 1) * kBlock);
  Oscillator oscillator(voice.wave, seed);
  Filter filter(voice.filter, voice.resonance);
  float level = 0;
  for (std::size_t block = 0; block < samples.size(); block += kBlock) {
    const float time = static_cast<float>(block + kBlock) * kTick;
    const float pitch = ValueAt(voice.pitch, time) * note.ratio * ValueAt(voice.vibrato, time);
    const float advance = std::min(pitch * kTick, kFastestAdvance);
    // `time` is the block's end, so the level slides from where the last block stopped and makes
    // no audible step.
    const float rise = (LevelAt(voice, held, time) - level) / kBlock;
    filter.Tune(ValueAt(voice.cutoff, time));
    for (float& sample : std::span(samples).subspan(block, kBlock)) {
      level += rise;
      sample = filter.Next(oscillator.Next(advance)) * level;
      // Driven after the level is applied, so loud parts distort more than the quiet tail.
      if (voice.drive > 0) sample = std::tanh(sample * voice.drive);
    }
  }
  return samples;
}

/// Adds the layer to the mix, and its share of reverberation to `send`.
void PlayLayer(const Recipe::Layer& layer, std::uint64_t seed, Samples& mix, Samples& send) {
  // A tune has few different notes, and each is synthesised once.
  std::map<std::pair<float, float>, Samples> played;
  for (const Recipe::Note& note : layer.notes) {
    // Start and gain are left out of the key because they are applied while mixing; notes that
    // differ only in those share their samples.
    Samples& samples = played[{note.ratio, note.held}];
    if (samples.empty()) samples = PlayNote(layer.voice, note, seed);
    // Clamping the start keeps the subtraction below from wrapping round; a note that begins past
    // the end adds nothing.
    const std::size_t start = std::min(SamplesIn(note.start), mix.size());
    const std::size_t count = std::min(samples.size(), mix.size() - start);
    const float gain = layer.voice.gain * note.gain;
    for (std::size_t i = 0; i < count; ++i) {
      mix[start + i] += samples[i] * gain;
      send[start + i] += samples[i] * gain * layer.reverb;
    }
  }
}

/// A small hall: four delay lines that feed one another and lose their treble on each round.
void AddReverberation(const Samples& send, Samples& mix) {
  constexpr std::array<std::size_t, 4> kDelays{1087, 1531, 2053, 2689};
  // Must exceed the longest delay and be a power of two: for small `i` the unsigned subtraction
  // wraps, and only then does the remainder still find the right slot. 0 - 1087 gives slot 3009.
  constexpr std::size_t kRing = 4096;
  constexpr float kFeedback = 0.76F;
  constexpr float kTreble = 0.4F;
  // Keeps a dying tail clear of denormal numbers, which are slow.
  constexpr float kFloor = 1e-12F;
  std::vector<std::array<float, 4>> ring(kRing);
  std::array<float, 4> heard{};
  for (std::size_t i = 0; i < mix.size(); ++i) {
    float sum = 0;
    for (std::size_t line = 0; line < kDelays.size(); ++line) {
      heard[line] += (ring[(i - kDelays[line]) % kRing][line] - heard[line]) * kTreble;
      sum += heard[line];
    }
    for (std::size_t line = 0; line < kDelays.size(); ++line) {
      // Taking half the sum from each line mixes the four without adding energy, so `kFeedback`
      // below 1 is what makes the tail die away. The sum has to be complete first, hence the
      // second loop.
      ring[i % kRing][line] = send[i] + kFloor + kFeedback * (heard[(line + 1) % kDelays.size()] - sum / 2);
    }
    mix[i] += sum / 2;
  }
}

void RemoveOffset(Samples& samples) {
  // `offset` trails the signal like a low pass at 20 Hz, so subtracting it removes a constant bias
  // and hardly touches audible pitches.
  constexpr float kFollow = 2 * kPi * 20 * kTick;
  float offset = 0;
  for (float& sample : samples) {
    offset += (sample - offset) * kFollow;
    sample -= offset;
  }
}

void FadeOut(Samples& samples) {
  const std::size_t count = samples.size() / 5;
  for (std::size_t i = 0; i < count; ++i) {
    // Counts back from the last sample, which becomes 0. Fewer than five samples are left as they
    // are.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
  }
}

void Normalise(Samples& samples, float peak) {
  // Starts above zero so that silence is not divided by zero.
  float loudest = 1e-6F;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  const float gain = peak / loudest;
  for (float& sample : samples) sample *= gain;
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
  constexpr float kRingOutSeconds = 3;
  const std::size_t length = SamplesIn(recipe.length);
  Samples mix(length + (recipe.loop ? SamplesIn(kRingOutSeconds) : 0));
  Samples send(mix.size());
  // Every layer of every sound gets noise of its own.
  std::uint64_t seed = length;
  for (const Recipe::Layer& layer : recipe.layers) PlayLayer(layer, ++seed, mix, send);
  AddReverberation(send, mix);
  RemoveOffset(mix);

  // Adds what rings on past the end of a loop to its beginning, so the seam is not heard as a cut.
  // Without a loop there is nothing past `length`.
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
  if (!recipe.loop) FadeOut(mix);
  // Comes last because folding and fading both change the loudest sample.
  Normalise(mix, recipe.peak);
  return mix;
}

}  // namespace ink

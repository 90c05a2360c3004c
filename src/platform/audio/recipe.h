#pragma once

#include <vector>

namespace ink {

class Json;

/// How a sound is made: layers of notes, each played by a voice. docs/content.md describes the file.
struct Recipe {
  enum class Wave { Sine, Triangle, Square, Saw, Noise };
  enum class Filter { None, LowPass, BandPass, HighPass };

  /// A value that moves from `from` toward `to`, covering two thirds of the way in `seconds`.
  struct Sweep {
    float from = 0;
    float to = 0;
    float seconds = 1;
  };
  /// A sine that bends another value by up to `depth` of itself.
  struct Wobble {
    float rate = 0;
    float depth = 0;
  };

  /// An oscillator behind a filter and an envelope. Times are seconds and frequencies hertz.
  struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch;  ///< of a note whose ratio is 1
    Filter filter = Filter::None;
    Sweep cutoff;
    float resonance = 0;
    float attack = 0;
    float decay = 0;    ///< until the level is 40 dB down on its way to `sustain`
    float sustain = 0;  ///< a share of the full level
    float release = 0;
    float drive = 0;
    float gain = 0;
    Wobble vibrato;
    Wobble tremolo;
  };
  struct Note {
    float start = 0;
    float held = 0;
    float ratio = 1;  ///< of its pitch to the voice's
    float gain = 1;
  };
  struct Layer {
    Voice voice;
    std::vector<Note> notes;
    float reverb = 0;
  };

  static Recipe Read(const Json& json);

  float length = 0;
  /// The level of the loudest sample.
  float peak = 0;
  /// What rings on past the end sounds at the start.
  bool loop = false;
  std::vector<Layer> layers;
};

}  // namespace ink

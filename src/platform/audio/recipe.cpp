/*
 * Reads a sound's JSON into a Recipe, rejecting values out of range at the element that holds
 * them. Recipe::Read goes through the layers, and for each one reads the voice first, because
 * ReadNotes needs its decay and sustain to decide how long notes are held. Patterns, the step and
 * the reverb can be set at the root and shared by the layers.
 */
#include "platform/audio/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/resources/json.h"

namespace ink {
namespace {

constexpr float kLongest = 120;
constexpr float kHighest = 16000;
constexpr float kConcertA = 440;

float InRange(const Json& json, float min, float max) {
  const auto value = json.As<float>();
  if (value < min || value > max) json.Reject(fmt::format("expected a number from {} to {}", min, max));
  return value;
}

// The fallback applies only when the value is absent; one that is present but out of range is
// still rejected.
float InRange(const Json& json, float min, float max, float fallback) {
  return json.Exists() ? InRange(json, min, max) : fallback;
}

/// A number, or [from, to, seconds].
Recipe::Sweep ReadSweep(const Json& json) {
  // A lone number becomes a sweep from itself to itself, which stays constant whatever its
  // seconds.
  if (!json.IsArray()) return {InRange(json, 1, kHighest), json.As<float>()};
  const std::vector<Json> items = json.Items();
  if (items.size() != 3) json.Reject("expected [from, to, seconds]");
  return {InRange(items[0], 1, kHighest), InRange(items[1], 1, kHighest), InRange(items[2], 0.001F, kLongest)};
}

Recipe::Wobble ReadWobble(const Json& json) {
  // Without an entry both rate and depth are 0, which bends nothing.
  const Vec2 pair = json.Or(Vec2(0));
  if (pair.y < 0 || pair.y > 1) json.Reject("expected a depth from 0 to 1");
  return {pair.x, pair.y};
}

Recipe::Wave ReadWave(const Json& json) {
  // In the order of Recipe::Wave, because the index found is cast straight to it.
  constexpr std::string_view kNames[] = {"sine", "triangle", "square", "saw", "noise"};
  const auto* found = std::ranges::find(kNames, json.As<std::string>());
  if (found == std::end(kNames)) json.Reject("expected sine, triangle, square, saw or noise");
  return static_cast<Recipe::Wave>(found - kNames);
}

Recipe::Voice ReadVoice(const Json& json) {
  Recipe::Voice voice{
      .wave = ReadWave(json["wave"]),
      .pitch = json["pitch"].Exists() ? ReadSweep(json["pitch"]) : Recipe::Sweep{kConcertA, kConcertA},
      .resonance = InRange(json["resonance"], 0.3F, 20, 0.7F),
      .attack = InRange(json["attack"], 0.0005F, kLongest, 0.002F),
      .decay = InRange(json["decay"], 0.002F, kLongest),
      .sustain = InRange(json["sustain"], 0, 1, 0),
      .release = InRange(json["release"], 0.002F, kLongest, 0.04F),
      .drive = InRange(json["drive"], 0, 20, 0),
      .gain = InRange(json["gain"], 0, 20, 1),
      .vibrato = ReadWobble(json["vibrato"]),
      .tremolo = ReadWobble(json["tremolo"]),
  };
  using enum Recipe::Filter;
  // A later match replaces an earlier one, so with several given, highpass wins over bandpass and
  // bandpass over lowpass. With none, the filter stays None.
  for (const auto& [key, filter] : {std::pair{"lowpass", LowPass}, {"bandpass", BandPass}, {"highpass", HighPass}}) {
    if (!json[key].Exists()) continue;
    voice.filter = filter;
    voice.cutoff = ReadSweep(json[key]);
  }
  return voice;
}

/// The ratio of "C4", "F#5" or "Bb2" to A4; 1 for the drum stroke "x".
float RatioOf(std::string_view name, const Json& line) {
  if (name == "x") return 1;
  // A letter's position is its semitone above C, with spaces standing for the black keys: C is 0,
  // E is 4, F is 5 and B is 11.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kA4 = 4 * 12 + 9;
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !altered) || kScale.find(name[0]) == std::string_view::npos || name.back() < '0' ||
      name.back() > '8') {
    line.Reject(fmt::format("\"{}\" is not a note", name));
  }
  int semitone = static_cast<int>(kScale.find(name[0])) + (name.back() - '0') * 12;
  if (altered) semitone += name[1] == '#' ? 1 : -1;
  // Twelve semitones double the ratio. "F#5" is 5 + 60 + 1 = 66, which is 9 above A4's 57, so the
  // ratio is 2^(9/12), about 1.68.
  return std::exp2(static_cast<float>(semitone - kA4) / 12);
}

/// Appends a line of steps to `notes`, and moves `time` past it.
void ReadSteps(const Json& line, float step, float& time, std::vector<Recipe::Note>& notes) {
  constexpr float kSoft = 0.45F;
  const auto text = line.As<std::string>();
  // Index of the first note that a "-" would lengthen. It starts at the end of `notes`, so a "-"
  // that opens a line does not reach back into the line before.
  std::size_t sounding = notes.size();
  for (const auto word : std::views::split(text, ' ')) {
    const std::string_view token(word.begin(), word.end());
    if (token.empty() || token == "|") continue;
    // A rest moves this too but adds no note, so a "-" after "." lengthens nothing.
    if (token != "-") sounding = notes.size();
    if (token == "o") {
      notes.push_back({.start = time, .gain = kSoft});
    } else if (token != "-" && token != ".") {
      for (const auto name : std::views::split(token, '+')) {
        notes.push_back({.start = time, .ratio = RatioOf({name.begin(), name.end()}, line)});
      }
    }
    // Covers new notes and held ones alike. With a step of 0.25, "C4+E4 - . o" gives two notes at
    // 0 held for 0.5, a rest, and a soft one at 0.75 held for 0.25.
    for (std::size_t i = sounding; i < notes.size(); ++i) notes[i].held += step;
    time += step;
  }
}

std::vector<Recipe::Note> ReadNotes(const Json& layer, const Json& root, const Recipe::Voice& voice) {
  std::vector<Recipe::Note> notes;
  float time = InRange(layer["at"], 0, kLongest, 0);
  // Without "play" the layer is a single note at the voice's own pitch, and its "hold" stands even
  // if the voice has no sustain.
  if (!layer["play"].Exists()) return {{.start = time, .held = InRange(layer["hold"], 0, kLongest, voice.decay)}};

  const float step = InRange(layer["step"].Exists() ? layer["step"] : root["step"], 0.005F, kLongest);
  for (const Json& line : layer["play"].Items()) {
    // A line that names a pattern is replaced by it; any other line is read as steps itself.
    // `time` carries on from line to line, so they play one after another.
    const Json pattern = root["patterns"][line.As<std::string>()];
    ReadSteps(pattern.Exists() ? pattern : line, step, time, notes);
  }
  // What is struck rings out, whatever the length of its step.
  if (voice.sustain == 0) {
    for (Recipe::Note& note : notes) note.held = voice.decay;
  }
  return notes;
}

}  // namespace

Recipe Recipe::Read(const Json& json) {
  Recipe recipe{
      .length = InRange(json["length"], 0.02F, kLongest),
      .peak = InRange(json["peak"], 0, 1),
      .loop = json["loop"].Or(false),
  };
  // The default for layers that set no reverb of their own.
  const float reverb = InRange(json["reverb"], 0, 1, 0);
  for (const Json& layer : json["layers"].Items()) {
    const Voice voice = ReadVoice(layer);
    recipe.layers.push_back({voice, ReadNotes(layer, json, voice), InRange(layer["reverb"], 0, 1, reverb)});
  }
  if (recipe.layers.empty()) json["layers"].Reject("expected at least one layer");
  return recipe;
}

}  // namespace ink

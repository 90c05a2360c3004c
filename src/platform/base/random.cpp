/*
 * Draws numbers by stepping a 64-bit state and mixing its bits; the ranged draws and identifiers
 * are all built on Next. The run's four generators sit in one per-run object and are seeded
 * together, so drawing from one never shifts another's sequence.
 */
#include "platform/base/random.h"

#include <fmt/core.h>

#include "platform/base/per_run.h"

namespace ink {
namespace {

struct Generators {
  Random shared;
  Random cosmetic;
  Random entropy;
  /// Sounds take identifiers too, so these are kept apart from what decides a draw.
  Random identifiers;
};

}  // namespace

Random& Random::Shared() { return PerRun<Generators>().shared; }

Random& Random::Cosmetic() { return PerRun<Generators>().cosmetic; }

Random Random::Fresh() { return Random(PerRun<Generators>().entropy.Next()); }

void Random::SeedRun(std::uint64_t seed) {
  Random seeds(seed);
  // Braces evaluate from left to right, so the order of the fields in Generators decides which
  // seed each one gets.
  PerRun<Generators>() = {Random(seeds.Next()), Random(seeds.Next()), Random(seeds.Next()), Random(seeds.Next())};
}

// SplitMix64.
std::uint64_t Random::Next() {
  state += 0x9e3779b97f4a7c15;
  std::uint64_t mixed = state;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Int(int min, int end) {
  if (end <= min) return min;
  // Widened first, since a range such as -2000000000 to 2000000000 overflows an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Float(float min, float max) {
  // A float holds every whole number of 24 bits exactly, and the highest step divides to exactly
  // 1, so `max` can come up.
  constexpr std::uint32_t kSteps = (1U << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

// The top 53 bits fill a double's precision; the largest result is 1 - 2^-53.
double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

Guid Guid::New() {
  Guid guid;
  for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(PerRun<Generators>().identifiers.Next());
  return guid;
}

std::string Guid::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

}  // namespace ink

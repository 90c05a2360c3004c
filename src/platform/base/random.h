#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ink {

/// A small seeded generator whose sequence is the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  /// The generator of the game's rules. Everything in a run follows from the engine's seed.
  static Random& Shared();
  /// For looks and sounds alone, so that drawing a frame or not never changes a fight.
  static Random& Cosmetic();
  /// A new generator, seeded from the run's entropy.
  static Random Fresh();
  static void SeedRun(std::uint64_t seed);

  std::uint64_t Next();
  /// From `min` up to but not including `end`; `min` when that range is empty.
  int Int(int min, int end);
  /// From `min` to `max`, both included.
  float Float(float min, float max);
  /// From 0 up to but not including 1.
  double Unit();

 private:
  std::uint64_t state;
};

/// A random identifier, unique for all practical purposes.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  static Guid New();
  std::string ToString() const;
};

}  // namespace ink

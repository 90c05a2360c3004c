/*
 * Turns a share of time into progress, by a fixed formula or by a curve through keys. The In
 * formulas work on the time passed, and the Out formulas mirror them by working on the time left.
 */
#include "platform/tween/ease.h"

#include "platform/base/math.h"

namespace ink {

float Evaluate(Ease ease, float time) {
  constexpr float kOvershoot = 1.70158F;
  const float rest = 1 - time;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InQuad:
      return Square(time);
    case Ease::OutQuad:
      return 1 - Square(rest);
    case Ease::InOutQuad:
      // The halves meet in the middle: at 0.5 both formulas give 0.5.
      return time < 0.5F ? 2 * Square(time) : 1 - 2 * Square(rest);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * time)) / 2;
    case Ease::InCubic:
      return Square(time) * time;
    case Ease::OutCubic:
      return 1 - Square(rest) * rest;
    case Ease::InQuart:
      return Square(Square(time));
    case Ease::OutQuart:
      return 1 - Square(Square(rest));
    case Ease::InOutQuart:
      return time < 0.5F ? 8 * Square(Square(time)) : 1 - 8 * Square(Square(rest));
    case Ease::OutBack:
      // Overshoots before settling: 0 gives 0, 0.5 gives about 1.09 and 1 gives 1.
      return 1 + Square(rest) * (kOvershoot - (kOvershoot + 1) * rest);
  }
  return time;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than `time`. The key before it is at or before `time`, so
  // `span` is above zero even when keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *std::prev(next);
  const float span = next->time - last.time;
  const float share = (time - last.time) / span;
  const float rest = 1 - share;
  // Cubic Hermite.
  return Lerp(last.value, next->value, Square(share) * (3 - 2 * share)) +
         span * share * rest * (last.slope * rest - next->slope * share);
}

}  // namespace ink

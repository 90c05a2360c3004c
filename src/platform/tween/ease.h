#pragma once

#include <vector>

namespace ink {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  OutBack
};

/// The eased share for a share of time in 0..1.
float Evaluate(Ease ease, float time);

/// A smooth curve through keys with given slopes, level beyond both ends.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  /// The keys are in order of time.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  float Evaluate(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace ink

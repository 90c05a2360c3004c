#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ink {

/// A short key-frame animation of interface nodes: a pulse, a bob, a spin, a pointing hand. It runs on unscaled time,
/// eases from key to key, and rests while it is disabled.
class UiClip : public Component {
 public:
  /// X and Y are anchored positions, Turn is degrees about z, Alpha is the node's canvas group's or graphic's.
  enum class Property { X, Y, Scale, Turn, Alpha };
  struct Key {
    float time = 0;
    float value = 0;
  };

  bool loop = true;
  bool playOnEnable = true;

  /// The keys are in order of time; the clip lasts until the last key of its longest track.
  UiClip& Animate(Node& target, Property property, std::vector<Key> keys, bool eased = true);

  /// From the start.
  void Play();
  /// Returns to the first keys.
  void Stop();
  bool IsPlaying() const { return playing; }

  void OnEnabled() override;
  void OnFrame() override;

 private:
  struct Track {
    Ref<Node> target;
    Property property = Property::X;
    std::vector<Key> keys;
    bool eased = true;

    float ValueAt(float time) const;
  };

  void Pose() const;

  std::vector<Track> tracks;
  float length = 0;
  float time = 0;
  bool playing = false;
};

}  // namespace ink

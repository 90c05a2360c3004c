#pragma once

#include <string>

#include "platform/animation/animator.h"

namespace ink {

/// Plays a model's clips by name, beginning with "idle".
class ClipPlayer : public Animator {
 public:
  /// Does nothing while that clip is the one playing. A clip that the model lacks is its rest pose.
  void CrossFade(std::string_view clip, float seconds) {
    if (clip != playing) Change(clip, seconds);
  }
  /// Holds the pose until the next cross-fade.
  void Stop();
  /// Empty when stopped.
  const std::string& Playing() const { return playing; }

  void OnEnabled() override;

 private:
  void Change(std::string_view clip, float seconds);

  std::string playing;
};

}  // namespace ink

#pragma once

#include <span>
#include <string_view>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace ink {

class ModelView;

/// Plays clips on the first model at or below its node. It does no work by the frame: it notes when each clip began,
/// and a pose is worked out only when the model is drawn. It starts afresh each time it is enabled.
class Animator : public Component {
 public:
  float Speed() const { return speed; }
  void SetSpeed(float value);

  /// Adds this moment's pose to a pose at rest.
  void AddPose(std::span<PiecePose> pose);

  void OnEnabled() override;

 protected:
  /// Seconds of animation, which pass with game time and the speed.
  double Clock() const;
  /// Null when the model has no such clip.
  const Clip* FindClip(std::string_view name) const;
  /// Fades to a clip, or with null to the rest pose, from a moment of the clock.
  void Begin(const Clip* clip, float fadeSeconds, double moment);
  /// When the playing clip has run through once.
  double ClipEnd() const;
  /// Makes the changes of clip that have come due since it was last asked.
  virtual void CatchUp() {}

 private:
  struct Playing {
    const Clip* clip = nullptr;
    double began = 0;
  };

  Ref<ModelView> view;
  Playing current;
  Playing previous;
  float fade = 0;
  float loopOffset = 0;  ///< keeps a crowd out of step
  float speed = 1;
  double clockAtZero = 0;
};

}  // namespace ink

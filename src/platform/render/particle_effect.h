#pragma once

#include "platform/render/drawable.h"

namespace ink {

struct EffectRecipe;

/// Plays the emitters of an effect's recipe (docs/content.md) at its node, along the node's forward axis and at its
/// scale. Particles exist only while there is a renderer; IsPlaying() follows game time either way.
class ParticleEffect : public Drawable {
 public:
  /// An effect without emitters, to play those below it together.
  ParticleEffect() = default;
  /// `path` is a resource path such as "Particles/blast".
  explicit ParticleEffect(std::string_view path, bool playOnEnable = false);

  bool playOnEnable = false;

  /// These three include the effects on the nodes below. Playing starts over, though a loop that runs just runs on.
  void Play();
  /// Emits no more; what is in the air lives out its life.
  void Stop();
  /// True until the last particle has gone.
  bool IsPlaying() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void Draw(WorldList& list) override;

 private:
  friend class ParticleField;

  void PlayOwn();
  void StopOwn();

  const EffectRecipe* recipe = nullptr;
  // Moments of game time.
  double began = 0;
  double emitsUntil = -1;
  double endsAt = -1;
  double emittedUntil = -1;  ///< below `began` until the bursts are out
  Vec3 lastPosition;
  bool inField = false;
};

}  // namespace ink

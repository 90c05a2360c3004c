#pragma once

#include <vector>

#include "platform/base/per_run.h"
#include "platform/render/particle_effect.h"

namespace ink {

struct Emitter;

/// All particles in the air. A particle is never stepped: where it is follows from its birth and its age.
class ParticleField {
 public:
  static ParticleField& Instance() { return PerRun<ParticleField>(); }

  /// Has the effect emit for as long as it plays.
  void Admit(ParticleEffect& effect);
  /// Emits what has come due since the effect last emitted.
  void Emit(ParticleEffect& effect);
  /// Emits for every effect and forgets the dead. Once a frame.
  void Step();
  void Draw(WorldList& list);

 private:
  struct Particle {
    const Emitter* emitter = nullptr;
    /// The effect that it moves with, and in whose space it is; only for a local emitter.
    Ref<ParticleEffect> carrier;
    double birth = 0;
    float life = 0;
    Vec3 origin;
    Vec3 velocity;
    float size = 1;
    float scale = 1;  ///< the effect's
    float angle = 0;
    float spin = 0;
    Color tint;
    Layers layer = 0;
  };

  /// `lag` leads from where the effect is to where it was at the birth.
  void Spawn(ParticleEffect& effect, const Emitter& emitter, double birth, Vec3 lag);
  static void Draw(const Particle& particle, float age, WorldList& list);

  std::vector<Ref<ParticleEffect>> emitting;
  std::vector<Particle> particles;
};

}  // namespace ink

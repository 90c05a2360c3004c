#pragma once

#include "platform/render/particle_effect.h"

namespace ink {

/// A bomb that marks its point, falls on it and explodes.
class Strike : public Component {
 public:
  // Set by the template.
  Ref<ParticleEffect> nukeExplosion;
  Ref<ParticleEffect> aimParticle;
  Ref<Node> nukeObj;  ///< the bomb
  Ref<Node> AimAnim;  ///< plays while it is shown

  Vec3 point;

  void OnFirstFrame() override;

 protected:
  explicit Strike(float fallSeconds) : fallSeconds(fallSeconds) {}
  virtual void Blast() = 0;

 private:
  void ShowAim(bool shown) const;
  void Land();

  float fallSeconds;
};

/// One bomb of a level's salvo.
class BombingArea : public Strike {
 public:
  BombingArea() : Strike(3) {}

  float value = 0;  ///< per cent of each victim's hit points

 private:
  void Blast() override;
};

/// The player's nuke. The interface steps aside for it, and it is paid for when that comes back.
class Nuke : public Strike {
 public:
  Nuke() : Strike(1) {}

  void PlayVoide();
  void OnFirstFrame() override;

 private:
  void Blast() override;
};

}  // namespace ink

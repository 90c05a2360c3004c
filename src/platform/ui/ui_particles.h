#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace ink {

/// A burst of sprites that fly out from the middle of its node, shrinking and fading. Each one's place follows from
/// its launch and the game time since, so a burst costs nothing until it is drawn.
class UiParticles : public Graphic {
 public:
  Sprite sprite;
  int count = 24;
  float seconds = 0.8F;
  // The least and the most that a particle is given, in canvas units.
  Vec2 speed{150, 450};
  Vec2 size{18, 44};
  float gravity = -300;
  bool additive = false;
  bool playOnEnable = false;

  /// Starts over.
  void Play();
  void Stop() { particles.clear(); }
  bool IsPlaying() const;

  void OnEnabled() override;
  void FillMesh(UiMesh& mesh) const override;

 private:
  struct Particle {
    Vec2 velocity;
    float size = 0;
  };

  std::vector<Particle> particles;
  double began = 0;
};

}  // namespace ink

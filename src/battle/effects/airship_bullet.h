#pragma once

#include "battle/audio_base.h"
#include "platform/base/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"

namespace ink {

/// The look of a bomb that falls by itself and bursts near the ground. It deals no damage.
class AirshipBullet : public Component {
 public:
  // Set by the template.
  const Template* effect = nullptr;
  Ref<RigidBody> rg;

  void OnFirstFrame() override { GetNode().DestroyAfter(3); }
  void OnPhysicsStep() override { rg->velocity.y -= 0.5F; }
  void OnFrame() override {
    if (Position().y >= 1) return;
    PlaySound("Audio/explosion", 0.5F);
    Node& burst = effect->MakeAt({Position().x, 0.05F, Position().z});
    burst.SetAngles({0, Random::Cosmetic().Int(0, 360), 0});
    burst.Require<ParticleEffect>().Play();
    burst.DestroyAfter(1);
  }
};

}  // namespace ink

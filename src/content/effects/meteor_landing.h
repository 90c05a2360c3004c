#pragma once

#include "platform/render/particle_effect.h"

namespace ink::content {

/// Turns a falling meteor's fiery trail into the smoke and crater of a stone that has landed.
class MeteorLanding : public Component {
 public:
  // Set by the template.
  Ref<ParticleEffect> trail;
  Ref<ParticleEffect> smoke;
  Ref<Node> crater;

  void OnFrame() override;
};

}  // namespace ink::content

#pragma once

#include "platform/scene/template.h"

namespace ink::content {

/// Leaves an impact where a projectile without an explosion of its own lands: the moment it goes back to the pool.
class LandingBurst : public Component {
 public:
  // Set by the template.
  const Template* burst = nullptr;

  void OnEnabled() override { inFlight = true; }
  void OnDisabled() override;

 private:
  bool inFlight = false;
};

}  // namespace ink::content

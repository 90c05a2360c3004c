#pragma once

#include "battle/units/entity_base.h"
#include "platform/scene/template.h"

namespace ink::content {

/// Shows where a unit that hits at once strikes: an impact on its target at the moment the target loses hit points
/// to the unit's attack.
class HitMarker : public Component {
 public:
  // Set by the template.
  Ref<EntityBase> unit;
  const Template* impact = nullptr;

  /// After every unit has acted, so that this frame's attack and its damage are both done.
  void OnAfterFrame() override;

 private:
  float lastTimer = 0;  ///< the unit's attack timer a frame ago
  Ref<EntityBase> lastTarget;
  double lastHitPoints = 0;  ///< of that target a frame ago
};

}  // namespace ink::content

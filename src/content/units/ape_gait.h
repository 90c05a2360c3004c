#pragma once

#include "battle/units/entity_base.h"

namespace ink::content {

/// Shows the giant ape's walk, blows and fall, which its facade leaves to the model: it mirrors the unit's state onto
/// the state machine of its node.
class ApeGait : public Component {
 public:
  void OnFrame() override;

 private:
  Ref<EntityBase> unit;
  Ref<AnimationMachine> machine;
  float lastTimer = 0;  ///< the attack timer in the frame before; it falls back when a blow is struck
};

}  // namespace ink::content

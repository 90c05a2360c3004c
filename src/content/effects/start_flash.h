#pragma once

#include "battle/effects/chain_lightning.h"

namespace ink::content {

/// Keeps its node where a line of light begins, so that a flash there marks the shot leaving the firer.
class StartFlash : public Component {
 public:
  // Set by the template.
  Ref<ChainLightning> light;

  /// After every unit has fired, so that the flash is drawn where this frame's line starts.
  void OnAfterFrame() override;
};

}  // namespace ink::content

#pragma once

#include "core/scene_singleton.h"

namespace ink {

class Button;

/// The nuke's aim: the fight stands still until the player taps the ground where the bomb is to fall, or gives up.
class NukePop : public SceneSingleton<NukePop> {
 public:
  // Set by the template.
  Ref<Button> exitBtn;
  Ref<Node> aim;  ///< the mark over the ground under the finger, as wide as the blast

  bool isUI = false;  ///< the exit button was pressed, so no release may drop the bomb any more

  void ExitClick();

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ink

#pragma once

#include "platform/scene/component.h"

namespace ink {

class Camera;

/// Sits on the main camera: narrows the view on tall phones, and turns the battlefield about the vertical through its
/// middle when the player drags while no deck card is held.
class CamCtr : public Component {
 public:
  /// Degrees for a drag across the whole width of the screen.
  float RotateSpeed = 50;
  /// Above this height over width the view narrows.
  static constexpr float kTallScreen = 2;
  static constexpr float kTallFieldOfView = 46;

  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  Ref<Camera> _cam;
  Vec3 recordPos;   ///< the pointer's viewport position at the previous frame
  float timer = 0;  ///< seconds that the pointer has been held
  Vec3 freeDis;     ///< where the camera started
};

}  // namespace ink

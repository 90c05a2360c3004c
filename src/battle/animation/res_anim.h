#pragma once

#include "platform/scene/component.h"

namespace ink {

/// A dropped item that pops up, lands and goes back to the pool. All its steps are per frame.
class ResAnim : public Component {
 public:
  void InitRes();
  void Back();
  void OnFrame() override;

 private:
  void Grow();
  void Hop();

  bool isStopScale = true;
  bool isStopPos = true;
  float speed = 0;  ///< of its growth
  Vec3 step;
};

}  // namespace ink

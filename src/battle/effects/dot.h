#pragma once

#include "platform/scene/component.h"

namespace ink {

/// A marker that removes itself.
class Dot : public Component {
 public:
  float DetoryTime = 0.5F;

  void InitDot(float destoryTime) { DetoryTime = destoryTime; }
  void OnFirstFrame() override { GetNode().DestroyAfter(DetoryTime); }
};

}  // namespace ink

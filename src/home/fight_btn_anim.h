#pragma once

#include "platform/scene/component.h"

namespace ink {

/// Makes its node pulse for as long as it lives: a swell, a return and a rest.
class FightBtnAnim : public Component {
 public:
  Ref<Node> scaleTran;

  void OnFirstFrame() override;
};

}  // namespace ink

#pragma once

#include "platform/scene/component.h"

namespace ink::content {

/// Hides its node's group while a card is in flight and fades it in once the card rests face up at its own size, so
/// that a pop-up's buttons come after its reveal. The group still takes touches while faded.
class RestFade : public Component {
 public:
  static constexpr float kFadeSeconds = 0.2F;

  // Set by the template.
  Ref<Node> card;

  void OnFrame() override;

 private:
  double lastTime = -1;
};

}  // namespace ink::content

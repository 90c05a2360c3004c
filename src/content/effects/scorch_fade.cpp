#include "content/effects/scorch_fade.h"

#include "platform/tween/tween.h"

namespace ink::content {

void ScorchFade::OnEnabled() {
  constexpr float kThrownSeconds = 0.35F;  // the crater spreads out to its size as the blast throws the ground up
  constexpr float kFirstScale = 0.55F;
  Node& node = mark->GetNode();
  mark->material.tint = kWhite;
  node.SetLocalScale(kFirstScale);
  Tween::Scale(node, 1, kThrownSeconds).Eased(Ease::OutCubic);
  Tween::Value(*mark, 1, 0, fadeSeconds, [this](float alpha) {
    mark->material.tint = kWhite.WithAlpha(alpha);
  }).Delay(seconds - fadeSeconds);
}

}  // namespace ink::content

#include "content/effects/nuke_aftermath.h"

#include "battle/fight_manager.h"
#include "content/effects/nuke_effects.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace ink::content {

void NukeAftermath::OnEnabled() {
  constexpr float kGrowSeconds = 0.7F;
  constexpr float kFullScale = 2.4F;  // the fireball model is 10 across
  constexpr float kRise = 14;         // world units that the fireball climbs as it fades
  constexpr float kFadeSeconds = 2.6F;
  Node& ball = fireball->GetNode();
  ball.SetLocalScale(0.2F);
  ball.SetLocalPosition({0, 4, 0});
  fireball->material.tint = kWhite;
  Tween::Scale(ball, kFullScale, kGrowSeconds).Eased(Ease::OutCubic);
  Tween::LocalMoveY(ball, kRise, kGrowSeconds + kFadeSeconds).Eased(Ease::OutQuad);
  Tween::Value(*fireball, 1, 0, kFadeSeconds, [this](float alpha) {
    fireball->material.tint = Color{1, alpha * 0.9F + 0.1F, alpha * 0.8F + 0.2F, alpha};
  }).Delay(kGrowSeconds * 0.5F);
  // The scorch outlives the nuke's own node, and goes with the battlefield when the map is replaced.
  const Ref<Node>& anchor = FightManager::Instance().metPoint;
  Node& mark = scorch->MakeAt(Position() * Vec3(1, 0, 1), anchor ? anchor.Get() : nullptr);
  mark.DestroyAfter(nuke_effects::kScorchSeconds);
}

}  // namespace ink::content

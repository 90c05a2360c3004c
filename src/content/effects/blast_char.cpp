/*
 * Darkens the scenery around a blast while the effect is enabled, then fades it back to its own
 * colours. OnEnabled collects the props in reach with their tints, and Show blends them all by one
 * share from 0 to 1.
 */
#include "content/effects/blast_char.h"

#include <cmath>

#include "battle/fight_manager.h"
#include "platform/base/math.h"
#include "platform/tween/tween.h"

namespace ink::content {
namespace {

constexpr Color kCharred{0.36F, 0.31F, 0.28F, 1};
constexpr float kBurnSeconds = 0.3F;
constexpr float kLeastHeat = 0.55F;  ///< how burnt a prop at the blast's edge still is

}  // namespace

void BlastChar::OnEnabled() {
  burnt.clear();
  const Ref<Node>& anchor = FightManager::Instance().metPoint;
  const Node* map = anchor ? anchor->Parent() : nullptr;
  const Node* scenery = map != nullptr ? map->Find("Scenery") : nullptr;
  if (scenery == nullptr) return;
  const Vec3 middle = Position();
  for (Node* prop : scenery->Children()) {
    auto* view = prop->Get<ModelView>();
    Vec3 away = prop->Position() - middle;
    // Height is ignored, so reach is measured along the ground.
    away.y = 0;
    const float distance = std::sqrt(SquaredLength(away));
    if (view == nullptr || distance > radius) continue;
    // With a radius of 10, a prop 5 away has closeness 0.5 and heat 0.775.
    const float closeness = 1 - distance / radius;
    burnt.push_back({.view = view, .tint = view->material.tint, .heat = kLeastHeat + (1 - kLeastHeat) * closeness});
  }
  if (burnt.empty()) return;
  Tween::Value(*this, 0, 1, kBurnSeconds, [this](float share) { Show(share); }).Eased(Ease::OutCubic);
  // The delay makes the fade end exactly at seconds.
  Tween::Value(*this, 1, 0, fadeSeconds, [this](float share) { Show(share); }).Delay(seconds - fadeSeconds);
}

// Restores the stored tints even if the effect is cut short.
void BlastChar::OnDisabled() { Show(0); }

void BlastChar::Show(float share) {
  for (const Burnt& prop : burnt) {
    if (prop.view) prop.view->material.tint = Lerp(prop.tint, kCharred, share * prop.heat);
  }
}

}  // namespace ink::content

#include "content/effects/nuke_aftermath.h"

#include <algorithm>
#include <cmath>

#include "battle/fight_manager.h"
#include "content/effects/nuke_effects.h"
#include "platform/base/math.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace ink::content {
namespace {

/// The cloud's colour as it first shows, lit by the fireball; it cools to its own colours.
constexpr Color kHot{1, 0.68F, 0.42F, 1};
constexpr float kCloudSeconds = 6.6F;  ///< from the blast to the last of the cloud, within the nuke's own life
constexpr float kCloudFade = 2;        ///< the end of it, over which it thins away
constexpr float kCapHeight = 21;       ///< world units from the ground to the middle of the cap, once grown

/// The yard round the headquarters (world units from its middle), on which the scorch does not lie.
constexpr float kYardRadius = 13;
constexpr float kLeastScorch = 0.6F;  ///< the scorch shrinks to this share of its size before it moves off the yard

}  // namespace

void NukeAftermath::OnEnabled() {
  GrowFireball();
  RaiseCloud();
  LeaveScorch();
}

void NukeAftermath::GrowFireball() {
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
}

void NukeAftermath::RaiseCloud() {
  constexpr float kRiseSeconds = 1.5F;
  constexpr float kCoolSeconds = 2.5F;
  constexpr float kRoll = 1.15F;  // the cap's last spread, as it rolls outward
  constexpr float kTurn = 40;     // degrees that the cap turns over the cloud's life
  constexpr float kDrift = 4;     // world units that the cap climbs as it thins away
  const float hold = kCloudSeconds - kRiseSeconds - kCloudFade;
  Node& foot = stem->GetNode();
  Node& top = cap->GetNode();
  foot.SetLocalScale({0.6F, 0.05F, 0.6F});
  top.SetLocalPosition({0, 3, 0});
  top.SetLocalScale(0.3F);
  top.SetLocalAngles({});
  // Solid puffs cannot fade, so the cloud thins away by drawing its puffs in: the stem first, then the cap.
  Tween::Sequence(foot, {Tween::Scale(foot, 1, kRiseSeconds).Eased(Ease::OutCubic), Tween::Scale(foot, 1, hold),
                         Tween::Scale(foot, {0, 1, 0}, kCloudFade * 0.7F).Eased(Ease::InCubic)});
  Tween::Sequence(top, {Tween::LocalMoveY(top, kCapHeight, kRiseSeconds).Eased(Ease::OutCubic),
                        Tween::LocalMoveY(top, kCapHeight, hold),
                        Tween::LocalMoveY(top, kCapHeight + kDrift, kCloudFade).Eased(Ease::OutQuad)});
  Tween::Sequence(top, {Tween::Scale(top, 1, kRiseSeconds + 0.3F).Eased(Ease::OutCubic),
                        Tween::Scale(top, kRoll, hold - 0.3F), Tween::Scale(top, 0, kCloudFade).Eased(Ease::InCubic)});
  Tween::Rotate(top, {0, kTurn, 0}, kCloudSeconds);
  auto show = [this](Color tint) { stem->material.tint = cap->material.tint = tint; };
  show(kHot);
  Tween::Value(*cap, 0, 1, kCoolSeconds, [show](float share) { show(Lerp(kHot, kWhite, share)); });
}

void NukeAftermath::LeaveScorch() {
  // The scorch outlives the nuke's own node, and goes with the battlefield when the map is replaced.
  const Ref<Node>& anchor = FightManager::Instance().metPoint;
  const Node* map = anchor ? anchor->Parent() : nullptr;
  const Node* keep = map != nullptr ? map->Find("Headquarters") : nullptr;
  Vec3 place = Position() * Vec3(1, 0, 1);
  float size = 1;
  if (keep != nullptr) {
    // Near the yard the scorch first shrinks, then moves straight away from the keep until it is clear of it.
    const Vec3 yard = keep->Position() * Vec3(1, 0, 1);
    Vec3 away = place - yard;
    const float distance = std::sqrt(SquaredLength(away));
    const float room = distance - kYardRadius;
    size = std::clamp(room / nuke_effects::kScorchRadius, kLeastScorch, 1.F);
    const float needed = kYardRadius + nuke_effects::kScorchRadius * size;
    if (distance < needed) {
      away = distance > 0 ? away / distance : Vec3(0, 0, 1);
      place = yard + away * needed;
    }
  }
  Node& mark = scorch->MakeAt(place, anchor ? anchor.Get() : nullptr);
  mark.SetLocalScale(size);
  mark.DestroyAfter(nuke_effects::kScorchSeconds);
}

}  // namespace ink::content

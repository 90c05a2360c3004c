#include "content/effects/hit_marker.h"

#include "core/pool_manager.h"

namespace ink::content {

void HitMarker::OnAfterFrame() {
  constexpr float kChest = 1.3F;       // above the target's feet
  constexpr float kImpactSeconds = 1;  // before the impact goes back to the pool
  const Ref<EntityBase>& target = unit->target;
  // The timer starts over both when the unit fires and when it takes aim, so the target's loss tells them apart.
  const bool fired = unit->StateType() == Enums::EntityState::Attack && unit->atkTime < lastTimer && target &&
                     target == lastTarget && target->hpValue < lastHitPoints;
  if (fired) {
    Node& burst = PoolManager::Instance()->Get(*impact);
    burst.SetPosition(target->Position() + kUp * kChest);
    PoolManager::Instance()->BackToPool(burst, kImpactSeconds);
  }
  lastTimer = unit->atkTime;
  lastTarget = target;
  lastHitPoints = target ? target->hpValue : 0;
}

}  // namespace ink::content

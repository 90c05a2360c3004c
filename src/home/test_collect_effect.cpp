/*
 * Sends the largest flight of coins from the pressed button to the target, or nothing while no
 * target is set.
 */
#include "home/test_collect_effect.h"

#include "home/collect_effect.h"
#include "platform/ui/button.h"

namespace ink {

void TestCollectEffect::TestCollect(const Button& btn) const {
  if (target) CollectEffect::CollectCoin(btn.GetNode().Position(), target->Position(), CollectEffect::kMostIcons);
}

}  // namespace ink

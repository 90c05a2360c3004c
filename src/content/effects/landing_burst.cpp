/*
 * Bursts once per flight, since disabling clears the flag that enabling set.
 */
#include "content/effects/landing_burst.h"

namespace ink::content {

void LandingBurst::OnDisabled() {
  constexpr float kBurstSeconds = 2;
  if (!std::exchange(inFlight, false) || burst == nullptr) return;
  burst->MakeAt(Position()).DestroyAfter(kBurstSeconds);
}

}  // namespace ink::content

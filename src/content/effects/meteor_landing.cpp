#include "content/effects/meteor_landing.h"

namespace ink::content {

void MeteorLanding::OnFrame() {
  if (Position().y > 0) return;
  trail->Stop();
  smoke->Play();
  crater->SetActive(true);
  // A landed stone never moves again, so nothing is left to watch.
  SetEnabled(false);
}

}  // namespace ink::content

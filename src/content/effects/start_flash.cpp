/*
 * Moves the node to the line's lifted start, and leaves it alone while either reference is empty.
 */
#include "content/effects/start_flash.h"

namespace ink::content {

void StartFlash::OnAfterFrame() {
  if (light && light->StartPosition) GetNode().SetPosition(light->StartPosition->Position() + kUp * light->yOffset);
}

}  // namespace ink::content

/*
 * Narrows an appearance's clip to the node's screen rectangle; where the two are disjoint, the
 * result collapses to an empty area.
 */
#include "platform/ui/mask.h"

#include "platform/ui/canvas.h"

namespace ink {

void RectMask::Modify(Appearance& appearance) const {
  Area area = Canvas::ScreenArea(GetNode());
  if (appearance.clip) {
    area.min = glm::max(area.min, appearance.clip->min);
    area.max = glm::max(area.min, glm::min(area.max, appearance.clip->max));
  }
  appearance.clip = area;
}

}  // namespace ink

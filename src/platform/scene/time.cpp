/*
 * Advances real time on every call, but the frame count and other clocks only while not suspended.
 */
#include "platform/scene/time.h"

namespace ink {

void Time::Advance() {
  Clocks& clocks = State();
  clocks.real += kFrame;
  if (clocks.suspended) return;
  ++clocks.frames;
  clocks.delta = kFrame * clocks.scale;
  clocks.game += clocks.delta;
  clocks.unscaled += kFrame;
}

}  // namespace ink

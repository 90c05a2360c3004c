/*
 * Works out a throw's timing and starting velocity once in Init, from which GetPosition computes
 * any moment directly.
 */
#include "core/math/parabola_path.h"

namespace ink {

void ParabolaPath::Init(Vec3 start, Vec3 end, float height, float gravity) {
  m_start = start;
  m_end = end;
  m_height = height;
  m_gravity = gravity;
  m_time = 0;

  const float apex = std::max(start.y, end.y) + height;
  // Rising takes as long as falling the same distance: 5 units at a gravity of -10 take 1 second.
  m_upTime = std::sqrt(-2 * (apex - start.y) / gravity);
  m_downTime = std::sqrt(-2 * (apex - end.y) / gravity);
  m_velocityStart = TotalTime() > 0 ? (end - start) / TotalTime() : Vec3(0);
  // Replaces the average vertical speed with the one that gravity brings to 0 at the apex.
  m_velocityStart.y = -gravity * m_upTime;
}

Vec3 ParabolaPath::GetPosition(float time) const {
  if (time >= TotalTime()) return m_end;
  if (time <= 0) return m_start;
  return m_start + m_velocityStart * time + kUp * (m_gravity * time * time / 2);
}

}  // namespace ink

#pragma once

#include "platform/base/math.h"

namespace ink {

/// The arc of a thrown thing. A flat shot between equal heights takes no time: it is at its end from the start.
class ParabolaPath {
 public:
  ParabolaPath() = default;
  ParabolaPath(Vec3 start, Vec3 end, float height, float gravity) { Init(start, end, height, gravity); }

  /// The apex lies `height` above the higher end; `gravity` is negative, in units a second squared.
  void Init(Vec3 start, Vec3 end, float height, float gravity);
  Vec3 GetPosition(float time) const;

  /// Keeps the time between 0 and TotalTime().
  bool isClampStartEnd = false;

  float Time() const { return m_time; }
  void SetTime(float time) { m_time = isClampStartEnd ? std::clamp(time, 0.F, TotalTime()) : time; }
  Vec3 Position() const { return GetPosition(m_time); }

  Vec3 Start() const { return m_start; }
  Vec3 End() const { return m_end; }
  float Height() const { return m_height; }
  float Gravity() const { return m_gravity; }
  float UpTime() const { return m_upTime; }
  float DownTime() const { return m_downTime; }
  float TotalTime() const { return m_upTime + m_downTime; }
  Vec3 Top() const { return GetPosition(m_upTime); }
  Vec3 VelocityStart() const { return m_velocityStart; }

 private:
  Vec3 m_start{0};
  Vec3 m_end{0};
  Vec3 m_velocityStart{0};
  float m_height = 0;
  float m_gravity = 0;
  float m_upTime = 0;
  float m_downTime = 0;
  float m_time = 0;
};

}  // namespace ink

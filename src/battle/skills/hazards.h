#pragma once

#include "platform/scene/template.h"

namespace ink {

/// A meteor, which stays where it lands as an obstacle.
class Aerolite : public Component {
 public:
  // Set by the template.
  const Template* vfx = nullptr;

  /// `_value` is a share of each victim's hit points.
  void Init(Vec3 point, float _value);
  void OnFrame() override;

 private:
  bool isDrop = false;
  Vec3 dir;  ///< from its target to where it started
  float value = 0;
};

/// A zone that burns both armies once a second.
class Radiation : public Component {
 public:
  /// The values are the number of zones, their radius, and a share of each victim's hit points.
  void Init(Vec3 point, float _value_1, float _value_2, float _value_3);
  void OnFrame() override;

 private:
  float TimeR = 0;
  float range = 0;
  float hitValue = 0;
};

/// Takes a share of their hit points from enemies, troops and the commander near a point.
void BlastBothArmies(Vec3 center, float share);

}  // namespace ink

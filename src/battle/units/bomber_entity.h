#pragma once

#include <vector>

#include "battle/units/air_pass.h"
#include "platform/scene/template.h"

namespace ink {

/// The commander's bomber: one pass over the tapped point, and a spread of bombs.
class BomberEntity : public Component {
 public:
  // Set by the template.
  const Template* arrows = nullptr;
  Ref<Node> atkPoint;
  const Template* desEffect = nullptr;

  /// `param` is each bomb's damage, their scatter, their number and half the width of a blast.
  void Init(Vec3 point, const std::vector<int>& param);
  void OnFrame() override;

 private:
  void ReleaseBombs();

  AirPass pass;
  Vec3 dir;  ///< the aim point
  bool isAtt = false;
  float atkValueBase = 0;
  float atkValueRange = 0;
  int count = 0;
  int atkRange = 0;
  int fightSerial = 0;
};

}  // namespace ink

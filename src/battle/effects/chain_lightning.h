#pragma once

#include "platform/render/line.h"

namespace ink {

/// A jagged, fading line between two nodes. Its first child marks the impact.
class ChainLightning : public Component {
 public:
  // Set by the template.
  float detail = 1;         ///< smaller displacements are not subdivided
  float displacement = 15;  ///< of the first subdivision
  float yOffset = 100;      ///< added to the height of both ends

  Ref<Node> StartPosition;
  Ref<Node> EndPostion;
  float al = 0;  ///< alpha; from above 1 it stays opaque for a while

  void InitLight();
  /// Appends the points from `start` up to, but not including, `dest`.
  void CollectLinPos(Vec3 start, Vec3 dest, float displace);

  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<Line> _lineRender;
  Color rayColor;
};

}  // namespace ink

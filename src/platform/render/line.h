#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace ink {

/// A ribbon through points of the world that always faces the camera, in its material's tint.
class Line : public Drawable {
 public:
  std::vector<Vec3> points;
  float width = 1;
  /// Draws it as light: a halo in the tint round a white core.
  bool glows = true;

  void Draw(WorldList& list) override;
};

}  // namespace ink

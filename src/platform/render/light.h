#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace ink {

/// A sun, the light from the sky and the ground, and the haze. As made, level ground shows its own colour.
struct Lighting {
  Vec3 toSun{-0.27F, 0.8F, -0.53F};
  Color sun{0.47F, 0.41F, 0.3F};
  Color sky{0.64F, 0.68F, 0.76F};
  Color bounce{0.6F, 0.56F, 0.56F};
  Color shadow = Color::Hex(0x14224a, 0.3F);
  /// Its alpha is how thick it gets between the two distances in front of the camera.
  Color haze = Color::Hex(0xdcecf5, 0);
  float hazeStart = 145;
  float hazeEnd = 230;

  /// What the colour of a surface that faces along `normal` is multiplied by.
  Vec3 On(Vec3 normal) const;
};

/// Lights what the cameras of its node's layer see. Of several, the one enabled last counts.
class Light : public Component {
 public:
  /// The default lighting when no light runs on these layers.
  static Lighting For(Layers layers);

  Lighting lighting;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace ink

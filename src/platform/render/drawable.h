#pragma once

#include <span>
#include <string_view>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace ink {

class RenderTexture;
class WorldList;

/// The properties of one drawable's surface. Templates set the fields; rules go by the properties' names.
struct Material {
  /// "_TintColor": multiplies the colours. An alpha above 1 shows as 1.
  Color tint;
  /// "_XScrollSpeed1": how fast a model's treads run; negative is forward.
  float scrollSpeed = 0;
  /// "_PaintTex": shows as white paint on a model, seen from above.
  Ref<RenderTexture> paint;
  /// The side of the square that the paint covers: a point's texture coordinate is local (x, z) / extent + 0.5, which
  /// is how a ray hits a collider as wide and deep. Its texel is (u·w, h − v·h): the first row is the far edge.
  float paintExtent = 240;

  /// All four fail on a property that there is not.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetFloat(std::string_view property, float value);
  void SetTexture(std::string_view property, RenderTexture* value);
};

/// A component that the cameras of its node's layer see while it runs. It costs nothing until it is drawn.
class Drawable : public Component {
 public:
  /// All that run, in no order.
  static std::span<Drawable* const> All();

  Material material;

  virtual void Draw(WorldList& list) = 0;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::size_t place = 0;
};

}  // namespace ink

#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/rect.h"

namespace ink {

class UiMesh;

/// Something that is drawn in its node's rectangle, and that the pointer can hit there.
class Graphic : public Component {
 public:
  /// How a graphic below a StencilMask compares itself with the mask's shape.
  enum class StencilComp { Equal = 3, NotEqual = 6 };

  Color color = kWhite;
  bool raycastTarget = false;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Adds the graphic's shapes, in its node's space. The mesh comes set to `color`.
  virtual void FillMesh(UiMesh& mesh) const = 0;
  /// Asked only about points inside the rectangle: false lets the pointer through.
  virtual bool IsHitAt(Vec2 /*screenPoint*/) const { return true; }
  virtual StencilComp StencilComparison() const { return StencilComp::Equal; }
};

}  // namespace ink

#pragma once

#include "platform/scene/component.h"
#include "platform/ui/appearance.h"

namespace ink {

/// Cuts off whatever is drawn, or hit, outside its node's rectangle.
class RectMask : public Component, public AppearanceModifier {
 public:
  void Modify(Appearance& appearance) const override;
};

/// Shows the nodes below it only within the shape of its node's graphic; or only outside it, for a graphic whose
/// stencil comparison is NotEqual. These masks do not nest.
class StencilMask : public Component {
 public:
  bool showGraphic = false;
};

}  // namespace ink

#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/appearance.h"
#include "platform/ui/pointer_listener.h"

namespace ink {

/// Something to press. It needs a ray-cast target on its node or below it, sinks while held and dims while it is not
/// interactable; neither look touches the node's transform.
class Control : public Component, public PressListener, public AppearanceModifier {
 public:
  bool interactable = true;
  /// Off for a control that should always look the same, such as a backdrop.
  bool showsState = true;

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;

  void OnPress(const PointerEvent& /*event*/) override { held = IsInteractable(); }
  void OnRelease(const PointerEvent& /*event*/) override { held = false; }
  void OnClick(const PointerEvent& event) override;
  void OnDisabled() override { held = false; }
  void Modify(Appearance& appearance) const override;

 protected:
  virtual void Activate() = 0;

 private:
  bool held = false;
};

}  // namespace ink

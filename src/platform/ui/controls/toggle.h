#pragma once

#include "platform/ui/controls/control.h"

namespace ink {

/// A control that each click turns on or off.
class Toggle : public Control {
 public:
  /// Shown only while it is on; optional.
  Ref<Node> onMark;
  /// Emitted for every change, by a click or by code.
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool value) {
    if (onMark) onMark->SetActive(value);
    if (value == isOn) return;
    isOn = value;
    onValueChanged.Emit(value);
  }

 protected:
  void Activate() override { SetOn(!isOn); }

 private:
  bool isOn = false;
};

}  // namespace ink

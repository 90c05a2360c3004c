#pragma once

#include "platform/ui/controls/control.h"

namespace ink {

/// A control that signals its clicks.
class Button : public Control {
 public:
  Signal<> onClick;

 protected:
  void Activate() override { onClick.Emit(); }
};

}  // namespace ink

#pragma once

#include "platform/scene/component.h"

namespace ink::content {

/// Hides the home screen (its balances, level strip and buttons) while a page that fills the screen is up over it, so
/// that nothing of the home shows round the page's edges; the page shows the balances it needs itself.
class HomeVeil : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool hiding = false;
};

}  // namespace ink::content

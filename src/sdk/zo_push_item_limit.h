#pragma once

#include "platform/base/per_run.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace ink {

/// Keeps the cross-promotion slot hidden while the pop-up that carries it is showing.
class ZoPushItemLimit : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// What the publisher's objects announce to the screens.
struct ZoGameEvent {
  static ZoGameEvent& Instance() { return PerRun<ZoGameEvent>(); }

  /// Nothing blocks the cross-promotion slot any more.
  Signal<> checkPush;
};

}  // namespace ink

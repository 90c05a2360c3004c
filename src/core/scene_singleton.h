#pragma once

#include "platform/base/per_run.h"
#include "platform/scene/component.h"

namespace ink {

/// The base of a component of which a scene holds one. A second copy destroys its own node as it wakes.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Empty while no copy is alive.
  static Ref<T> Instance() { return PerRun<Registered>().copy; }

  /// An override that calls this first should go on only if IsAlive().
  void OnWake() override {
    if (Instance()) {
      GetNode().DestroyNow();
    } else {
      PerRun<Registered>().copy = static_cast<T*>(this);
    }
  }

 private:
  struct Registered {
    Ref<T> copy;
  };
};

}  // namespace ink

#pragma once

#include <string>

#include "platform/base/per_run.h"
#include "platform/scene/component.h"

namespace ink {

/// The base of a component of which the run keeps one, on a node of its own named T::kNodeName that outlives scenes.
/// It is made at first use when no scene has brought one; a later copy destroys its own node as it wakes.
template <class T>
class PersistentSingleton : public Component {
 public:
  static T& Instance() {
    // Nothing wakes by itself while a scene is being built.
    if (!Kept()) Node::Create(T::kNodeName).template Add<T>().OnWake();
    return *Kept();
  }

 protected:
  /// For the start of an override of OnWake, which should go on only when this is true: for the kept copy, once.
  bool Keep() {
    T* self = static_cast<T*>(this);
    Ref<T>& kept = Kept();
    if (kept == self) return false;
    if (kept) {
      GetNode().Destroy();
      return false;
    }
    kept = self;
    GetNode().SetName(std::string(T::kNodeName));
    GetNode().Persist();
    return true;
  }

 private:
  static Ref<T>& Kept() { return PerRun<Ref<T>>(); }
};

}  // namespace ink

#pragma once

#include <array>

#include "platform/base/math.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace ink {

/// One job of a node. A component runs while it is enabled and its node is active in the hierarchy.
///
/// Constructors take no part in the game: the node is not known yet, and a template sets the fields afterwards.
/// Destructors only release resources, since they also run when the game quits.
class Component : public Object {
 public:
  /// Once, when the node first is active. A whole template has woken before any of it is enabled.
  virtual void OnWake() {}
  /// Each time the component starts running.
  virtual void OnEnabled() {}
  /// Once, at the end of the frame in which it first runs, after its maker has set it up.
  virtual void OnFirstFrame() {}
  /// Every Time::kPhysicsStep of game time.
  virtual void OnPhysicsStep() {}
  /// Every frame after the first, also at time scale 0.
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  /// Each time the component stops running, destruction included.
  virtual void OnDisabled() {}
  /// When a component that has woken is destroyed; not when the game quits.
  virtual void OnDestroyed() {}
  virtual void OnFocus(bool /*focused*/) {}

  Node& GetNode() const { return *node; }
  Rect& GetRect() const { return node->GetRect(); }
  Vec3 Position() const { return node->Position(); }
  /// Shows or hides the component's whole node.
  void SetActive(bool active) const { node->SetActive(active); }
  bool IsActive() const { return node->IsActive(); }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsRunning() const { return running; }
  /// Takes this component alone off its node at the end of the frame.
  void Remove();

  /// Calls a member function after a wait of game time, also while the node is inactive. Equal times run in the order
  /// of posting.
  template <std::derived_from<Component> Self>
  void CallAfter(float seconds, void (Self::*method)()) {
    Post(seconds, static_cast<Method>(method));
  }
  template <std::derived_from<Component> Self>
  void CancelCall(void (Self::*method)()) {
    Cancel(static_cast<Method>(method));
  }
  void CancelCalls() { Cancel(nullptr); }

  /// Runs the routine up to its first wait. It stops when the node is switched off, and never starts on one that is.
  Ref<RunningRoutine> Start(Routine routine);

 private:
  friend class Node;
  friend class Scene;
  friend class Scheduler;
  using Method = void (Component::*)();

  void Post(float seconds, Method method);
  void Cancel(Method method);
  void Wake();
  /// Calls OnEnabled or OnDisabled if the component's running has changed.
  void Refresh();
  /// Runs OnDestroyed, if the component has woken.
  void Finish();

  Node* node = nullptr;
  std::array<int, kHookCount> hookIndex{};  ///< its place in each of the scheduler's lists
  HookSet hooks = 0;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool finished = false;
};

/// The repeating hooks that T overrides; only those are visited. An override that is not public counts as one too.
template <class T>
constexpr HookSet HooksOf() {
  using Plain = void (Component::*)();
  using Focus = void (Component::*)(bool);
  constexpr bool kNoPhysics = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Plain>; };
  constexpr bool kNoFrame = requires { requires std::same_as<decltype(&T::OnFrame), Plain>; };
  constexpr bool kNoAfterFrame = requires { requires std::same_as<decltype(&T::OnAfterFrame), Plain>; };
  constexpr bool kNoFocus = requires { requires std::same_as<decltype(&T::OnFocus), Focus>; };
  return (kNoPhysics ? 0 : HookBit(Hook::PhysicsStep)) | (kNoFrame ? 0 : HookBit(Hook::Frame)) |
         (kNoAfterFrame ? 0 : HookBit(Hook::AfterFrame)) | (kNoFocus ? 0 : HookBit(Hook::Focus));
}

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(component, HooksOf<T>());
  return *component;
}

}  // namespace ink

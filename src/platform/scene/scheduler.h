#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/scene/component.h"

namespace ink {

/// Knows whose turn it is: the components of each repeating hook, first frames, delayed calls and routines.
/// Only the scene system and the engine talk to it.
class Scheduler {
 public:
  static Scheduler& Instance() { return PerRun<Scheduler>(); }

  /// A component has started or stopped running.
  void Enrol(Component& component);
  void Withdraw(Component& component);

  /// Calls the hook of every component that was enrolled for it when the round began.
  template <class... Args>
  void Run(Hook hook, void (Component::*method)(Args...), Args... args) {
    const std::vector<Component*>& members = Tidied(hook);
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
      if (Component* component = members[i]) (component->*method)(args...);
    }
  }
  /// False when none was pending.
  bool RunFirstFrames();

  void Post(float seconds, Component& owner, Component::Method method);
  /// A null method stands for all of the owner's calls.
  void Cancel(const Component& owner, Component::Method method);
  void PostDestruction(float seconds, Node& node);
  void RunDelayedCalls();

  Ref<RunningRoutine> Start(Component& owner, Routine routine);
  void RunRoutines(bool atFrameEnd);

 private:
  /// Components in the order of enrolment. One that withdraws leaves a null, so that a round can go on.
  struct Roll {
    std::vector<Component*> members;
    std::size_t gaps = 0;
  };
  /// Calls a component's method or destroys a node.
  struct DelayedCall {
    double time = 0;
    std::uint64_t serial = 0;
    Ref<Component> owner;
    Component::Method method = nullptr;
    Ref<Node> doomed;

    static bool Later(const DelayedCall& a, const DelayedCall& b) {
      return a.time != b.time ? a.time > b.time : a.serial > b.serial;
    }
  };

  const std::vector<Component*>& Tidied(Hook hook);
  void Push(float seconds, DelayedCall call);

  std::array<Roll, kHookCount> rolls;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<DelayedCall> delayedCalls;  ///< a heap, soonest on top
  std::uint64_t nextSerial = 0;
  std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace ink

// A routine is a coroutine that a component runs a step at a time:
//
//   Routine Volley::Fire() {
//     co_await Seconds{0.1F};
//     Shoot();
//   }
//
// Take arguments by value and keep objects as Refs: the caller's references are long gone when a routine resumes.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/scene/object.h"

namespace ink {

/// Waits of game time, of unscaled time and of real time. Each lasts at least until the next frame.
struct Seconds {
  float value;
};
struct UnscaledSeconds {
  float value;
};
struct RealSeconds {
  float value;
};
struct NextFrame {};
/// Waits until this frame's work is done (the next frame's, if it already is).
struct EndOfFrame {};
/// Waits for the first frame in which the condition holds.
struct Until {
  std::function<bool()> condition;
};

class Routine {
 public:
  // The names in here are the language's.
  struct promise_type {
    double (*clock)() = nullptr;
    double wakeTime = 0;
    bool waitsForFrameEnd = false;
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(UnscaledSeconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    std::suspend_always await_transform(NextFrame) { return {}; }
    std::suspend_always await_transform(EndOfFrame wait);
    std::suspend_always await_transform(const Until& wait);
    std::suspend_always Sleep(double (*onClock)(), float seconds);
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class RunningRoutine;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

class Component;

/// A routine that has been started. A Ref to it reads as empty once it has ended.
class RunningRoutine : public Object {
 public:
  RunningRoutine(Component& owner, Routine routine);

  void Stop() { Expire(); }

 private:
  friend class Scheduler;
  bool HasOwner() const;
  bool IsDue(bool atFrameEnd) const;
  void Resume();

  Ref<Component> owner;
  Routine routine;
  std::uint32_t activation;  ///< which of its node's active spells it belongs to
  std::int64_t lastFrame = 0;
};

}  // namespace ink

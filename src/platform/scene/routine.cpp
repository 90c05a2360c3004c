/*
 * Turns each co_await into a wait recorded in the coroutine's promise, which the scheduler then
 * polls. Every await_transform here stores a clock and wake time, a condition or the frame-end
 * flag, and suspends. IsDue reads that record, and Resume clears it before running the next step.
 */
#include "platform/scene/routine.h"

#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace ink {

std::suspend_always Routine::promise_type::await_transform(Seconds wait) { return Sleep(Time::Now, wait.value); }

std::suspend_always Routine::promise_type::await_transform(UnscaledSeconds wait) {
  return Sleep(Time::Unscaled, wait.value);
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) { return Sleep(Time::Real, wait.value); }

std::suspend_always Routine::promise_type::await_transform(EndOfFrame /*wait*/) {
  waitsForFrameEnd = true;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) {
  condition = wait.condition;
  return {};
}

std::suspend_always Routine::promise_type::Sleep(double (*onClock)(), float seconds) {
  clock = onClock;
  wakeTime = clock() + seconds - Time::kTolerance;
  return {};
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), routine(std::move(routine)), activation(owner.GetNode().activation) {}

bool RunningRoutine::HasOwner() const { return owner && owner->GetNode().activation == activation; }

bool RunningRoutine::IsDue(bool atFrameEnd) const {
  const Routine::promise_type& wait = routine.handle.promise();
  // Frame-end waits and all others are served in separate passes, so neither kind runs in the
  // other's.
  if (atFrameEnd || wait.waitsForFrameEnd) return atFrameEnd && wait.waitsForFrameEnd;
  // One ordinary step a frame: even Seconds{0} waits for the next.
  if (lastFrame == Time::FrameCount()) return false;
  if (wait.clock != nullptr) return wait.clock() >= wait.wakeTime;
  return !wait.condition || wait.condition();
}

void RunningRoutine::Resume() {
  lastFrame = Time::FrameCount();
  // Has to precede resume(), which records the next wait in the same promise.
  routine.handle.promise() = {};
  routine.handle.resume();
  if (routine.handle.done()) Stop();
}

}  // namespace ink

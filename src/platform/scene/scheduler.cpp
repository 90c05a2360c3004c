/*
 * Decides what runs when: hook rolls, first frames, delayed calls and routines. A new component
 * waits in awaitingFirstFrame, and RunFirstFrames marks it started and enrols it again, this time
 * in the rolls. Lists may grow while they are being run, so each pass fixes its limit or swaps the
 * list out beforehand, and removal is put off.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/time.h"

namespace ink {

void Scheduler::Enrol(Component& component) {
  if (!component.started) {
    awaitingFirstFrame.emplace_back(component);
    return;
  }
  for (int hook = 0; hook < kHookCount; ++hook) {
    if ((component.hooks & HookBit(static_cast<Hook>(hook))) == 0) continue;
    component.hookIndex[hook] = static_cast<int>(rolls[hook].members.size());
    rolls[hook].members.push_back(&component);
  }
}

void Scheduler::Withdraw(Component& component) {
  // An unstarted component is in no roll. Its waiting entry stays and is skipped later because it
  // is not running.
  if (!component.started) return;
  for (int hook = 0; hook < kHookCount; ++hook) {
    if ((component.hooks & HookBit(static_cast<Hook>(hook))) == 0) continue;
    rolls[hook].members[component.hookIndex[hook]] = nullptr;
    ++rolls[hook].gaps;
  }
}

const std::vector<Component*>& Scheduler::Tidied(Hook hook) {
  constexpr std::size_t kMembersPerGap = 8;
  const auto index = static_cast<int>(hook);
  Roll& roll = rolls[index];
  // Compacts once gaps exceed an eighth: of 100 places, 12 gaps stay (96) and 13 go (104). The
  // indices must be rewritten, as Withdraw relies on them.
  if (roll.gaps * kMembersPerGap > roll.members.size()) {
    std::erase(roll.members, nullptr);
    roll.gaps = 0;
    for (int place = 0; Component * member : roll.members) member->hookIndex[index] = place++;
  }
  return roll.members;
}

bool Scheduler::RunFirstFrames() {
  if (awaitingFirstFrame.empty()) return false;
  for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
    if (!component || !component->running || component->started) continue;
    // Set before Enrol, which would otherwise queue the component for a first frame again.
    // Enrolling before the hook lets the hook stop the component properly.
    component->started = true;
    Enrol(*component);
    component->OnFirstFrame();
  }
  return true;
}

void Scheduler::Post(float seconds, Component& owner, Component::Method method) {
  Push(seconds, {.owner = owner, .method = method});
}

void Scheduler::PostDestruction(float seconds, Node& node) { Push(seconds, {.doomed = node}); }

void Scheduler::Push(float seconds, DelayedCall call) {
  call.time = Time::Now() + seconds;
  call.serial = nextSerial++;
  delayedCalls.push_back(call);
  std::push_heap(delayedCalls.begin(), delayedCalls.end(), DelayedCall::Later);
}

void Scheduler::Cancel(const Component& owner, Component::Method method) {
  for (DelayedCall& call : delayedCalls) {
    // Emptied rather than erased, which keeps the heap order intact. RunDelayedCalls later pops
    // the entry and does nothing.
    if (call.owner == &owner && (method == nullptr || call.method == method)) call.owner = nullptr;
  }
}

void Scheduler::RunDelayedCalls() {
  // What these calls post waits for the next frame, however short its delay.
  const std::uint64_t firstNew = nextSerial;
  const double now = Time::Now() + Time::kTolerance;
  while (!delayedCalls.empty() && delayedCalls.front().time <= now && delayedCalls.front().serial < firstNew) {
    std::pop_heap(delayedCalls.begin(), delayedCalls.end(), DelayedCall::Later);
    // Copied out because the method may post again and reallocate the vector.
    const DelayedCall call = delayedCalls.back();
    delayedCalls.pop_back();
    if (call.owner) (call.owner.Get()->*call.method)();
    if (call.doomed) call.doomed->Destroy();
  }
}

Ref<RunningRoutine> Scheduler::Start(Component& owner, Routine routine) {
  RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  // The first step runs at once. If it is also the last, the returned Ref is already empty.
  running.Resume();
  return running;
}

void Scheduler::RunRoutines(bool atFrameEnd) {
  // Routines started during the pass lie beyond count, and stopped ones are erased only
  // afterwards, so the indices hold.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (!routine.HasOwner()) routine.Stop();
    if (routine.IsAlive() && routine.IsDue(atFrameEnd)) routine.Resume();
  }
  std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace ink

/*
 * Takes a component through waking, running and finishing. Changes lead to Refresh, which compares
 * the wanted state with the present one, so enrolment and hooks follow real changes only.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace ink {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Remove() { Scene::Instance().doomedComponents.emplace_back(this); }

Ref<RunningRoutine> Component::Start(Routine routine) {
  if (!node->IsActiveInHierarchy()) return nullptr;
  return Scheduler::Instance().Start(*this, std::move(routine));
}

void Component::Post(float seconds, Method method) { Scheduler::Instance().Post(seconds, *this, method); }

void Component::Cancel(Method method) { Scheduler::Instance().Cancel(*this, method); }

void Component::Wake() {
  if (awake || !node->IsActiveInHierarchy()) return;
  awake = true;
  OnWake();
}

void Component::Refresh() {
  const bool shouldRun = awake && enabled && !finished && node->IsActiveInHierarchy();
  if (shouldRun == running) return;
  // Set before the hook, so a hook that calls SetEnabled is judged against the new state.
  running = shouldRun;
  if (running) {
    Scheduler::Instance().Enrol(*this);
    OnEnabled();
  } else {
    Scheduler::Instance().Withdraw(*this);
    OnDisabled();
  }
}

void Component::Finish() {
  if (finished) return;
  // Set before Refresh, so that a running component gets OnDisabled ahead of OnDestroyed.
  finished = true;
  Refresh();
  if (awake) OnDestroyed();
}

}  // namespace ink

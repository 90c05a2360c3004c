#include "platform/engine.h"

#include "platform/base/random.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/navigation/crowd.h"
#include "platform/publisher/publisher.h"
#include "platform/render/particles/particle_field.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"

namespace ink {

Engine::Engine(const Options& options) {
  detail::EndRun();
  Resources::SetFolder(options.assetFolder);
  Random::SeedRun(options.seed);
  Screen::Instance().size = options.screenSize;
}

Engine::~Engine() {
  // Components go first, while the services that their destructors sign off from are still there.
  Scene::Instance().Drop();
  detail::EndRun();
}

void Engine::Step() {
  Time::Advance();
  Input::BeginFrame();
  // The key that closes a video must not reach the game beneath it as well.
  const bool wasSuspended = Time::IsSuspended();
  Publisher::Instance().Step();
  UiSystem::Instance().RouteInput();
  if (!wasSuspended && !Time::IsSuspended()) StepGame();
  Scene::Instance().Settle();
  UiSystem::Instance().Arrange();
  KeyValueStore::Instance().EndFrame();
}

void Engine::StepGame() {
  Scheduler& scheduler = Scheduler::Instance();
  for (physicsTime += Time::Delta(); physicsTime >= Time::kPhysicsStep; physicsTime -= Time::kPhysicsStep) {
    scheduler.Run(Hook::PhysicsStep, &Component::OnPhysicsStep);
  }
  scheduler.Run(Hook::Frame, &Component::OnFrame);
  scheduler.RunDelayedCalls();
  scheduler.RunRoutines(false);
  Tween::StepAll();
  Crowd::Instance().Step();
  scheduler.Run(Hook::AfterFrame, &Component::OnAfterFrame);
  Scene::Instance().StepLoading();
  Scene::Instance().Settle();
  scheduler.RunRoutines(true);
  ParticleField::Instance().Step();
}

void Engine::SetFocus(bool focused) {
  if (focused == hasFocus) return;
  hasFocus = focused;
  Scheduler::Instance().Run(Hook::Focus, &Component::OnFocus, focused);
  // A phone may end an app that is out of sight without telling it.
  if (!focused) KeyValueStore::Instance().Commit();
}

void Engine::Quit() { KeyValueStore::Instance().Commit(); }

}  // namespace ink

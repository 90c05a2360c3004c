/*
 * Drives the loading screen from one routine, started when the component is enabled. Each frame it
 * reads the load's progress, moves the shown percentage towards it and makes some pictures; the
 * new scene is let in last.
 */
#include "core/startup/zo_loading_scene.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr int kComplete = 100;
constexpr float kPauseSeconds = 0.5F;

}  // namespace

void ZoLoadingScene::OnWake() {
  Log::Error("entered the engine's process");
  ShowProgress();
}

void ZoLoadingScene::OnEnabled() { Start(LoadMain()); }

Routine ZoLoadingScene::LoadMain() {
  co_await RealSeconds{kPauseSeconds};
  const Ref<SceneLoad> load = Scene::Instance().LoadInBackground("Main");
  while (currentProgress < kComplete) {
    const float progress = load->Progress();
    // Progress of 0.45 gives a target of 45. From the held value on, the target is 100, since the
    // loop must end before AllowActivation is reached.
    targetProgress = progress < SceneLoad::kHeldProgress ? static_cast<int>(progress * kComplete) : kComplete;
    // One step a frame means that climbing from 0 takes at least 100 frames, however fast the load
    // is.
    if (currentProgress < targetProgress) ++currentProgress;
    ShowProgress();
    pictures.MakeSome();
    co_await NextFrame{};
  }
  pictures.MakeAll();
  co_await RealSeconds{kPauseSeconds};
  load->AllowActivation();
}

void ZoLoadingScene::ShowProgress() {
  txt->text = fmt::format("加载中...{}%", currentProgress);
  fillImg->fillAmount = static_cast<float>(currentProgress) / kComplete;
}

}  // namespace ink

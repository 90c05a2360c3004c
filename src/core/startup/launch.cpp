/*
 * Takes the game from its first scene into "Main". Loading spends its wait on pictures and then
 * loads "Launch", where the Launch object sets the device up, brings the plugins and tasks up to
 * date and enters the game. PrevCheckData works apart from both, on the saved progress alone.
 */
#include "core/startup/launch.h"

#include "core/game_timer.h"
#include "data/save/game_data.h"
#include "home/guide/guide_data.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "sdk/plugin_manager.h"
#include "store/tasks/task_model.h"

namespace ink {

void Loading::OnFrame() {
  waitTime -= Time::Delta();
  // Pictures are made a few to a frame while time remains; the frame in which the time runs out
  // makes all that are left before the scene changes.
  if (waitTime > 0) {
    pictures.MakeSome();
    return;
  }
  pictures.MakeAll();
  Scene::Instance().Load("Launch");
}

void Launch::PrevCheckData() {
  constexpr int kLastNoviceLevel = 10;
  // Level 11 ends the guide whatever its count. At level 10 or below, an unfinished guide clears
  // the whole key-value store, and the saved sound, quality and vibration settings go with it.
  if (GameData::TotalLevel() > kLastNoviceLevel) {
    GuideData::GuideOver();
  } else if (GuideData::GuideCount() != GuideData::kDone) {
    KeyValueStore::Instance().DeleteAll();
  }
}

void Launch::OnFBInited() { Log::Info("FB Init Success"); }

void Launch::OnFirstFrame() {
  constexpr int kFrameRate = 60;
  Input::SetMultiTouch(false);
  Screen::Instance().targetFrameRate = kFrameRate;
  // The node has to outlive the load of "Main", because it is destroyed only once the fade over
  // that scene has ended.
  GetNode().Persist();
  PluginManager::Instance().PerformanceOptimize();
  PluginManager::Instance().UpdateWorldTime();
  TaskModel::GetInstance().CheckError();
  EnterGame();
}

void Launch::EnterGame() {
  const PluginManager& plugins = PluginManager::Instance();
  const bool onPhone = Device::Instance().system != OperatingSystem::Linux;
  if (onPhone && plugins.HasPurchasedUltimatepack() && !plugins.HasPurchasedNoAds()) {
    KeyValueStore::Instance().SetInt("noads", 1);
    KeyValueStore::Instance().Save();
  }
  LoadGameScene();
}

void Launch::LoadGameScene() {
  constexpr float kFadeDelay = 0.2F;
  constexpr float kFadeSeconds = 0.35F;
  Scene::Instance().Load("Main");
  // A stored time of 0 counts as unset and becomes the present; idle time measured from 0 would
  // reach back to 1970.
  if (GameData::LastIdleCoinTime() == 0) GameData::SetLastIdleCoinTime(GameTimer::From1970Timestamp());
  if (GameData::LastIdleDiamTime() == 0) GameData::SetLastIdleDiamTime(GameTimer::From1970Timestamp());
  // The fade starts after 0.2 s and takes 0.35 s, so this node goes about 0.55 s after the call.
  Tween::Fade(*mask, 0, kFadeSeconds).Delay(kFadeDelay).Then({&GetNode(), &Node::Destroy});
}

}  // namespace ink

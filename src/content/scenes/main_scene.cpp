#include "content/maps/battlefield.h"
#include "content/scenes/scenes.h"
#include "core/audio/audio_manager.h"
#include "core/pool_manager.h"
#include "core/settings/setting_data.h"
#include "data/save/game_data_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

Node& BuildRootCanvas() {
  const Layers layer = LayerNamed("UI");
  auto& camera = Node::Create("UICamera").Add<Camera>();
  camera.order = 1;
  camera.layers = layer;
  camera.viewHeight = Canvas::kViewHeight;

  Node& canvas = Node::Create("Canvas");
  canvas.SetLayer(layer);
  canvas.Add<Canvas>(&camera);
  canvas.Add<Raycaster>();
  return canvas;
}

/// Applies the saved sound switch and starts the march as the scene comes up.
struct SceneMusic : Component {
  void OnWake() override { SettingData::Init(); }
  void OnFirstFrame() override { AudioManager::Instance().PlayBgMusic("Sound/BGM"); }
};

void BuildMain() {
  BuildBattlefield(BuildRootCanvas());
  Node::Create("PoolManager").Add<PoolManager>().isSingleton = true;
  Node::Create("GameDataManager").Add<GameDataManager>();
  Node::Create("Music").Add<SceneMusic>();
}

}  // namespace

void RegisterMainScene() {
  const auto prepareMusic = [] { Mixer::Instance().Prepare(AudioClip::Load("Sound/BGM")); };
  Scene::Instance().Register({"Main", BuildMain, {prepareMusic}});
}

}  // namespace ink::content

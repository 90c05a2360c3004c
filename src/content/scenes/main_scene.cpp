#include "battle_ui/main_canvas.h"
#include "content/maps/battlefield.h"
#include "content/scenes/scenes.h"
#include "content/ui/fight_hud.h"
#include "content/ui/home_screen.h"
#include "content/ui/kit/place.h"
#include "core/pool_manager.h"
#include "data/save/game_data_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

/// Above the home screen and the HUD: the pop-ups' own canvases start from here.
constexpr int kFlyCoinOrder = 50;
/// Wide enough for the stroke to show round the troops that stand on it.
constexpr float kPenTexels = 5;

void BuildRootCanvas() {
  const Layers layer = LayerNamed("UI");
  auto& camera = Node::Create("UICamera").Add<Camera>();
  camera.order = 1;
  camera.layers = layer;
  camera.viewHeight = Canvas::kViewHeight;

  Node& canvas = Node::Create("Canvas");
  canvas.SetLayer(layer);
  canvas.Add<Canvas>(&camera);
  auto& root = canvas.Add<MainCanvas>();
  root.UI_Camera = camera;
  root._penScale = kPenTexels;
  root.graphicRaycaster = canvas.Add<Raycaster>();
  AddHomeScreen(canvas, root);
  AddFightHud(canvas, root);
  root.popCanvas = AddBox(canvas, "PopCanvas", Fill());
  root.modelUI = AddBox(canvas, "modelUI", Fill());
  Node& flying = AddBox(canvas, "FlyCoinCanvas", Fill());
  flying.Add<Canvas>(nullptr, kFlyCoinOrder);
}

void BuildMain() {
  BuildBattlefield();
  BuildRootCanvas();
  Node::Create("PoolManager").Add<PoolManager>().isSingleton = true;
  Node::Create("GameDataManager").Add<GameDataManager>();
}

}  // namespace

void RegisterMainScene() {
  const auto prepareMusic = [] { Mixer::Instance().Prepare(AudioClip::Load("Sound/BGM")); };
  Scene::Instance().Register({"Main", BuildMain, {prepareMusic}});
}

}  // namespace ink::content

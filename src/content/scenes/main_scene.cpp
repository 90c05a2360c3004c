#include "battle_ui/main_canvas.h"
#include "content/maps/battlefield.h"
#include "content/scenes/scenes.h"
#include "content/ui/debug_panel.h"
#include "content/ui/fight_hud.h"
#include "content/ui/home_screen.h"
#include "content/ui/kit/place.h"
#include "core/pool_manager.h"
#include "data/save/game_data_manager.h"
#include "home/home_ui.h"
#include "home/model_show_point.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

/// Above the home screen and the HUD: the pop-ups' own canvases start from here.
constexpr int kFlyCoinOrder = 50;
/// Wide enough for the stroke to show round the troops that stand on it.
constexpr float kPenTexels = 5;

// The preview stage lies far below the battlefield, where no other camera looks.
constexpr Vec3 kStage{0, -300, 0};
/// In front of a preview that faces the viewer, a little above its middle, so that it stands in the upper half.
constexpr Vec3 kStageEye{0, 14, -50};
constexpr Vec3 kStageLook{0, 2.4F, 0};
/// Above the interface camera: the preview over the pages, its canvas over the preview.
constexpr int kModelCamOrder = 2;
constexpr int kModelCanvasCamOrder = 3;

/// A warm key light from the upper left and a cool fill, so that the flat faces of a preview read apart.
Lighting StageLighting() {
  Lighting light;
  light.toSun = {-0.45F, 0.75F, -0.5F};
  light.sun = Color{0.52F, 0.46F, 0.34F};
  light.sky = Color{0.66F, 0.7F, 0.82F};
  light.bounce = Color{0.5F, 0.46F, 0.5F};
  return light;
}

void BuildModelShow() {
  const Layers layer = LayerNamed(ModelShowPoint::kLayer);
  Node& stage = Node::Create("ModelShow");
  stage.SetLayer(layer);
  stage.SetPosition(kStage);
  auto& point = stage.AddChild("ModelShowPoint").Add<ModelShowPoint>();

  Node& eye = stage.AddChild("modelCam");
  eye.SetPosition(kStage + kStageEye);
  eye.LookAt(kStage + kStageLook);
  auto& camera = eye.Add<Camera>();
  camera.order = kModelCamOrder;
  camera.layers = layer;
  camera.fieldOfView = ModelShowPoint::kDesignFieldOfView;
  camera.nearPlane = 1;
  camera.farPlane = 100;
  point.modelCam = camera;

  auto& light = stage.AddChild("modelLight").Add<Light>();
  light.lighting = StageLighting();
  point.modelLight = light;

  // The canvas of what stands in front of a preview: a dialog or the tutorial's hand.
  auto& canvasEye = Node::Create("UIModelCam").Add<Camera>();
  canvasEye.GetNode().SetPosition(kStage - Vec3(0, 200, 0));
  canvasEye.order = kModelCanvasCamOrder;
  canvasEye.layers = 0;
  canvasEye.viewHeight = Canvas::kViewHeight;
  point.UIModelCam = canvasEye;
  Node& canvas = Node::Create("ModelCanvas");
  canvas.SetLayer(layer);
  point.can = canvas.Add<Canvas>(&canvasEye);
  canvas.Add<Raycaster>();
  point.upGreadVfx = &Template::Load("Effect/ModelUpgrade");
}

Node& BuildRootCanvas() {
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
  AddDebugButton(root.homeUI->GetNode(), root);
  AddFightHud(canvas, root);
  root.popCanvas = AddBox(canvas, "PopCanvas", Fill());
  root.modelUI = AddBox(canvas, "modelUI", Fill());
  Node& flying = AddBox(canvas, "FlyCoinCanvas", Fill());
  flying.Add<Canvas>(nullptr, kFlyCoinOrder);
  AddTouchMarker(canvas);
  return canvas;
}

void BuildMain() {
  BuildBattlefield(BuildRootCanvas());
  Node::Create("PoolManager").Add<PoolManager>().isSingleton = true;
  Node::Create("GameDataManager").Add<GameDataManager>();
  BuildModelShow();
}

}  // namespace

void RegisterMainScene() {
  const auto prepareMusic = [] { Mixer::Instance().Prepare(AudioClip::Load("Sound/BGM")); };
  Scene::Instance().Register({"Main", BuildMain, {prepareMusic}});
  // Golden rings and sparks that rise round a preview as it gains a level.
  Template::Register("Effect/ModelUpgrade", [](Node& root) { root.Add<ParticleEffect>("Particles/model_upgrade"); });
}

}  // namespace ink::content

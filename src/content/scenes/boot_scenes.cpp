#include "content/scenes/parts.h"
#include "content/scenes/scenes.h"
#include "core/startup/launch.h"
#include "core/startup/zo_loading_scene.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

using namespace parts;

constexpr int kTitleOrder = 50;

/// The game's emblem and name over the whole screen, which they shut off from touches.
Node& BuildTitle(const char* name) {
  Node& root = Node::Create(name);
  MakeOverlay(root, kTitleOrder);
  AddBackdrop(root, kNight);
  AddPicture(root, "emblem", "Sprite/Title/emblem", {0, 150}, {740, 740});
  AddLettering(root, "name", -170, 124).text = "INKFRONT";
  AddPicture(root, "stroke", "Sprite/Title/stroke", {0, -275}, {600, 60});
  return root;
}

void BuildLoading() { BuildTitle("Loading").Add<Loading>().waitTime = 0.5F; }

void BuildLaunch() {
  Node& root = BuildTitle("Launch");
  root.Add<Launch>().mask = root.Add<CanvasGroup>();
}

void BuildProgress() {
  Node& root = BuildTitle("Progress");
  auto& scene = root.Add<ZoLoadingScene>();
  scene.fillImg = root.Find("stroke")->Require<Image>();
  scene.fillImg->fill = Image::Fill::FromLeft;
  scene.txt = AddLettering(root, "txt", -370, 36);
}

}  // namespace

void RegisterBootScenes(const Build& build) {
  Scene& scenes = Scene::Instance();
  scenes.Register(build.bootsWithProgress ? Scene::Description{"Progress", BuildProgress}
                                          : Scene::Description{"Loading", BuildLoading});
  scenes.Register({"Launch", BuildLaunch});
}

}  // namespace ink::content

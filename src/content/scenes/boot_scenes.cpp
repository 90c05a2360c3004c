/*
 * Registers the scenes shown before the game proper, which share one title screen and differ in
 * the component that drives them. A flag of the build picks which of two comes first, and that
 * first scene also makes the SDK object.
 */
#include "content/scenes/scenes.h"
#include "content/ui/kit/kit.h"
#include "core/startup/launch.h"
#include "core/startup/zo_loading_scene.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

/// The game's emblem and name over the whole screen, which they shut off from touches.
Node& BuildTitle(const char* name) {
  Node& root = Node::Create(name);
  root.Add<Canvas>(nullptr, kTitleOrder);
  AddCover(root, "backdrop", kNavy);
  AddIcon(root, "emblem", At(0, 150, 740, 740), "Sprite/Title/emblem");
  AddLabel(root, "name", At(0, -170, 690, 190), {.size = 124}).text = "INKFRONT";
  AddPanel(root, "stroke", At(0, -275, 600, 60), "Sprite/Title/stroke");
  return root;
}

void BuildLoading() { BuildTitle("Loading").Add<Loading>().waitTime = 0.5F; }

void BuildLaunch() {
  Node& root = BuildTitle("Launch");
  // The group sits on the root, so it takes in the whole title.
  root.Add<Launch>().mask = root.Add<CanvasGroup>();
}

void BuildProgress() {
  Node& root = BuildTitle("Progress");
  auto& scene = root.Add<ZoLoadingScene>();
  scene.fillImg = AddBar(root, "fillImg", At(0, -420, 520, 40));
  scene.txt = AddLabel(root, "txt", At(0, -480, 520, 50), {.size = 32});
}

}  // namespace

void RegisterBootScenes(const Build& build) {
  // Copies the build, because the scene may be built after the caller's reference has gone.
  const auto buildFirst = [build] {
    BuildSdkObject(build);
    build.bootsWithProgress ? BuildProgress() : BuildLoading();
  };
  // Name and builder follow the same flag, so they must change together.
  Scene::Instance().Register({build.bootsWithProgress ? "Progress" : "Loading", buildFirst});
  Scene::Instance().Register({"Launch", BuildLaunch});
}

}  // namespace ink::content

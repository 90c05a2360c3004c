/*
 * Holds the node tree and carries out destruction and scene changes at one point, so that running
 * code never loses a node under its feet by calling Load. Load merely notes an index, and a
 * background load ends in the same call once its steps are done and activation is allowed. Settle
 * then repeats destruction, scene change and first frames until a round finds nothing to do.
 */
#include "platform/scene/scene.h"

#include "platform/base/failure.h"
#include "platform/scene/scheduler.h"

namespace ink {

float SceneLoad::Progress() const {
  // With 3 of 4 steps done this gives 0.9 * 3 / 4 = 0.675. A scene without preparations skips this
  // line, so nothing is divided by zero.
  if (stepsDone < stepCount) return kHeldProgress * static_cast<float>(stepsDone) / static_cast<float>(stepCount);
  return allowed ? 1 : kHeldProgress;
}

Scene::~Scene() { Drop(); }

void Scene::Register(Description description) { scenes.push_back(std::move(description)); }

int Scene::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(scenes, name, &Description::name);
  if (found == scenes.end()) Fail("there is no scene \"{}\"", name);
  return static_cast<int>(found - scenes.begin());
}

void Scene::Load(std::string_view name) { Load(IndexOf(name)); }

void Scene::Load(int index) {
  if (index < 0 || index >= std::ssize(scenes)) Fail("there is no scene {}", index);
  nextIndex = index;
}

Ref<SceneLoad> Scene::LoadInBackground(std::string_view name) {
  // Looked up first, so an unknown name fails before an earlier load is replaced.
  const int index = IndexOf(name);
  backgroundLoad = std::make_unique<SceneLoad>();
  backgroundLoad->scene = index;
  backgroundLoad->stepCount = scenes[index].preparations.size();
  return backgroundLoad.get();
}

std::string_view Scene::ActiveName() const { return activeIndex >= 0 ? scenes[activeIndex].name : std::string_view(); }

Node* Scene::Find(std::string_view pathOrName) const {
  Node* first = nullptr;
  const auto offer = [&first](Node* node) {
    // Inactive matches are passed over, so a later active node of the same name can still be
    // found.
    if (first == nullptr && node != nullptr && node->IsActiveInHierarchy()) first = node;
  };
  if (!pathOrName.starts_with('/')) {
    for (Node* root : roots) root->Visit([&](Node& node) { offer(node.Name() == pathOrName ? &node : nullptr); });
    return first;
  }
  const std::string_view path = pathOrName.substr(1);
  const std::size_t slash = path.find('/');
  for (Node* root : roots) {
    if (root->Name() == path.substr(0, slash))
      offer(slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1)));
  }
  return first;
}

void Scene::StepLoading() {
  if (!backgroundLoad) return;
  SceneLoad& load = *backgroundLoad;
  if (load.stepsDone < load.stepCount) {
    scenes[load.scene].preparations[load.stepsDone++]();
  } else if (load.allowed) {
    Load(load.scene);
  }
}

void Scene::Settle() {
  // The short circuit restarts each round at destruction, so first frames run only when nothing is
  // doomed and no scene change is pending.
  while (DestroyDoomed() || ChangeScene() || Scheduler::Instance().RunFirstFrames()) {
  }
  remains.clear();
}

bool Scene::DestroyDoomed() {
  if (doomedNodes.empty() && doomedComponents.empty()) return false;
  // Swapping the list out lets Finish doom more components, which wait for the next round.
  for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
    if (component) component->Finish();
    // Finish may itself have led to the component's end, so the Ref is asked again.
    if (!component) continue;
    std::erase(component->node->components, component.Get());
    remains.emplace_back(component.Get());
    component->Expire();
  }
  for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
    if (node) node->DestroyNow();
  }
  return true;
}

bool Scene::ChangeScene() {
  if (!nextIndex) return false;
  activeIndex = *nextIndex;
  // Cleared before build runs, so a Load made from there survives as the next change.
  nextIndex.reset();
  backgroundLoad.reset();
  // Refs in a copied list let the walk skip a root that disappears along the way.
  for (const Ref<Node>& root : std::vector<Ref<Node>>(roots.begin(), roots.end())) {
    if (root && !root->persistent) root->DestroyNow();
  }

  building = true;
  scenes[activeIndex].build();
  building = false;
  std::vector<Ref<Component>> changed;
  for (Node* root : roots) root->CollectActivityChanges(changed);
  Node::RunActivityHooks(changed);
  return true;
}

void Scene::Drop() {
  for (Node* root : std::exchange(roots, {})) delete root;
  remains.clear();
  nodeCount = 0;
}

}  // namespace ink

/*
 * Keeps the tree of nodes and carries changes in it to the components. Each node caches whether it
 * is active; a new parent, a switch or destruction first updates that cache down the branch and
 * gathers the components concerned, and only then runs their hooks. Destruction goes on to finish
 * the components, unlink the node, expire the whole branch and hand it to the scene's remains.
 * Hooks can change the tree, so the gathered lists hold Refs that are tested before use.
 */
#include "platform/scene/node.h"

#include "platform/base/failure.h"
#include "platform/base/type_name.h"
#include "platform/scene/rect.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace ink {
namespace {

struct LayerNames {
  std::vector<std::string> names{"Default"};
};

/// The latest children come and go the most, so the search runs from the back.
void EraseFrom(std::vector<Node*>& siblings, const Node* node) {
  // The base of a reverse iterator lies one past its element, hence the step back. The node must
  // be in the list.
  siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), node).base()));
}

}  // namespace

Layers LayerNamed(std::string_view name) {
  constexpr std::ptrdiff_t kMostLayers = 32;
  std::vector<std::string>& names = PerRun<LayerNames>().names;
  // Bits are given out in the order of first naming: "Default" has index 0 and value 1, the next
  // new name index 1 and value 2. With all 32 taken, a known name is still found and only a new
  // one fails.
  const std::ptrdiff_t index = std::find(names.begin(), names.end(), name) - names.begin();
  if (index == kMostLayers) Fail("no room for the layer {}", name);
  if (index == std::ssize(names)) names.emplace_back(name);
  return Layers{1} << index;
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
  for (Node* child : children) delete child;
  for (Component* component : components) delete component;
}

Node& Node::Create(std::string name, Node* parent) {
  if (parent != nullptr && !parent->IsAlive()) Fail("{} was made under the destroyed {}", name, parent->name);
  Node& node = *new Node(std::move(name));
  node.parent = parent;
  node.Siblings().push_back(&node);
  if (parent != nullptr) node.layer = parent->layer;
  node.activeInHierarchy = node.ShouldBeActive();
  ++Scene::Instance().nodeCount;
  return node;
}

std::string Node::Path() const { return (parent != nullptr ? parent->Path() : "") + "/" + name; }

void Node::SetLayer(Layers value) {
  Visit([value](Node& node) { node.layer = value; });
}

std::vector<Node*>& Node::Siblings() const { return parent != nullptr ? parent->children : Scene::Instance().roots; }

void Node::SetParent(Node* newParent, Keep keep) {
  if (dying) return;
  // A node counts as inside itself, so this also refuses to make it its own parent.
  if (newParent != nullptr && (!newParent->IsAlive() || newParent->IsInside(*this))) {
    Fail("{} cannot move under {}", Path(), newParent->Path());
  }
  // These must be read while the old parent is still linked.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = Scale();

  EraseFrom(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  MarkMoved();
  if (rect) rect->Refresh();

  if (keep == Keep::World) {
    const Vec3 inherited = parent != nullptr ? parent->Scale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under an inherited 2 gives a local scale of 3. An axis with 0 on either side
      // keeps its local value: it cannot be divided, or its 0 may have come from the old parent
      // alone.
      if (inherited[axis] != 0 && worldScale[axis] != 0) localScale[axis] = worldScale[axis] / inherited[axis];
    }
    SetRotation(worldRotation);
    SetPosition(worldPosition);
  }
  RefreshActivity();
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
  return *children[index];
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // Siblings may share a name, so a match that lacks the rest of the path does not end the
    // search.
    if (Node* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  const std::vector<Node*>& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (dying) return;
  std::vector<Node*>& siblings = Siblings();
  EraseFrom(siblings, this);
  // The index is clamped after the node is taken out. For the last of three places MoveLast passes
  // 3, two siblings remain, and the node goes in at 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::MoveLast() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Node::SetActive(bool value) {
  if (active == value) return;
  active = value;
  RefreshActivity();
}

bool Node::ShouldBeActive() const {
  if (!active || underConstruction || dying) return false;
  // A child relies on its parent's cached state, so a parent must be updated before its children.
  // A root that is not persistent stays inactive while the scene is building.
  return parent != nullptr ? parent->activeInHierarchy : persistent || !Scene::Instance().building;
}

void Node::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  CollectActivityChanges(changed);
  RunActivityHooks(changed);
}

void Node::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
  // If this node's state stays the same, nothing below it can change through it, and the walk
  // stops here.
  if (ShouldBeActive() == activeInHierarchy) return;
  activeInHierarchy = !activeInHierarchy;
  if (!activeInHierarchy) ++activation;
  changed.insert(changed.end(), components.begin(), components.end());
  for (Node* child : children) child->CollectActivityChanges(changed);
}

void Node::RunActivityHooks(std::span<const Ref<Component>> changed) {
  // Two passes let every gathered component wake before any of them is enabled.
  for (const Ref<Component>& component : changed) {
    if (component) component->Wake();
  }
  for (const Ref<Component>& component : changed) {
    if (component) component->Refresh();
  }
}

void Node::Destroy() {
  if (doomed) return;
  doomed = true;
  Scene::Instance().doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float seconds) { Scheduler::Instance().PostDestruction(seconds, *this); }

void Node::DestroyNow() {
  if (dying) return;
  // Set before any hook runs: it makes ShouldBeActive false, and a hook that calls DestroyNow on
  // this node again returns at once.
  dying = true;
  RefreshActivity();
  std::vector<Ref<Component>> leaving;
  Visit([&leaving](Node& node) { leaving.insert(leaving.end(), node.components.begin(), node.components.end()); });
  for (const Ref<Component>& component : leaving) {
    if (component) component->Finish();
  }
  // One of those hooks may have destroyed an ancestor, and this node with it.
  if (!IsAlive()) return;

  Scene& scene = Scene::Instance();
  EraseFrom(Siblings(), this);
  parent = nullptr;
  Visit([&scene](Node& node) {
    node.dying = true;
    node.Expire();
    for (Component* component : node.components) component->Expire();
    --scene.nodeCount;
  });
  scene.remains.emplace_back(this);
}

void Node::Persist() {
  if (parent != nullptr) return parent->Persist();
  persistent = true;
}

void Node::Attach(Component* component, HookSet hooks) {
  component->node = this;
  component->hooks = hooks;
  components.push_back(component);
  // Under an inactive node neither call runs a hook; RunActivityHooks does both once the node
  // becomes active.
  component->Wake();
  component->Refresh();
}

void Node::FailMissing(const std::type_info& type) const { Fail("{} has no {}", Path(), TypeName(type)); }

Rect& Node::GetRect() {
  if (!rect) {
    rect = std::make_unique<Rect>(*this);
    rect->Refresh();
    rect->RefreshChildren();
  }
  return *rect;
}

}  // namespace ink

/*
 * Lends out nodes by name and takes them back, making more in batches when a list runs dry. Every
 * Get tries the free list first; Init and InitObject stock it through Fill, which files new nodes
 * with the same BackToPool that takes in used ones. Nodes can be destroyed while they wait, so
 * Take passes over those that are gone.
 */
#include "core/pool_manager.h"

#include "platform/base/failure.h"
#include "platform/base/per_run.h"

namespace ink {
namespace {

struct RegisteredPool {
  Ref<PoolManager> pool;
};

}  // namespace

void PoolManager::FreeList::Add(Node& copy) {
  Ref<Node>& member = members[&copy];
  // A live entry means that the node is already waiting, and queueing it again would lend it to
  // two callers.
  if (member) return;
  member = copy;
  order.emplace_back(copy);
}

Node* PoolManager::FreeList::Take() {
  while (!order.empty()) {
    Node* copy = order.front().Get();
    order.pop_front();
    members.erase(copy);
    if (copy != nullptr && !copy->IsDoomed()) return copy;
  }
  return nullptr;
}

Ref<PoolManager> PoolManager::Instance() { return PerRun<RegisteredPool>().pool; }

void PoolManager::OnWake() {
  if (!isSingleton) return;
  if (Instance()) Fail("此场景已经有一个单例了");
  PerRun<RegisteredPool>().pool = this;
}

Node& PoolManager::Get(const Template& source, int createCount) {
  // Only the first batch has the caller's size. Should that be 0, the next round makes kBatchSize,
  // so the loop still ends with a copy.
  for (int count = createCount;; count = kBatchSize) {
    if (Node* copy = Get(source.Name())) return *copy;
    Init(source, count);
  }
}

Node& PoolManager::Get(std::string_view name, const Template& source, int createCount) {
  if (Node* copy = Get(name)) return *copy;
  Init(source, createCount);
  // Init files copies under the template's own name, which may differ from `name`, so the copy is
  // taken from that list.
  return Get(source);
}

Node* PoolManager::Get(std::string_view name) {
  const auto entry = _pool.find(name);
  Node* copy = entry != _pool.end() ? entry->second.Take() : nullptr;
  if (copy != nullptr) copy->SetActive(true);
  return copy;
}

Node& PoolManager::GetObject() {
  while (true) {
    if (Node* object = Get(kBareObjectKey)) return *object;
    InitObject(kBatchSize);
  }
}

void PoolManager::Init(const Template& source, int size) {
  Fill(source.Name(), size, [&]() -> Node& { return source.MakeInactive(&GetNode()); });
}

void PoolManager::Init(std::string_view resourcePath, int size) {
  if (const Template* source = Template::Find(resourcePath)) Init(*source, size);
}

void PoolManager::InitObject(int size) {
  const std::string name(kBareObjectKey);
  Fill(name, size, [&]() -> Node& { return GetNode().AddChild(name); });
}

void PoolManager::Fill(const std::string& name, int size, const std::function<Node&()>& make) {
  // `size` is a threshold as well as a batch: with 3 free and a size of 5, five more are made,
  // leaving 8.
  if (_pool[name].Size() >= size) return;
  for (int i = 0; i < size; ++i) BackToPool(name, make());
}

void PoolManager::BackToPool(std::string name, Node& copy) {
  if (copy.Parent() != &GetNode()) copy.SetParent(&GetNode());
  copy.SetActive(false);
  _pool[name].Add(copy);
  // Renaming lets a later return by the node's own name find the same list. It comes last because
  // the move empties `name`, which the lookup needs.
  copy.SetName(std::move(name));
}

Routine PoolManager::ReturnAfter(Ref<Node> copy, float delay) {
  co_await Seconds{delay};
  // The reference turns empty if the node is destroyed during the wait.
  if (copy) BackToPool(*copy);
}

void PoolManager::BackToPoolFromParent(Node& parent) {
  std::vector<Ref<Node>> descendants;
  // Gathers the nodes before returning any, since BackToPool moves them to another parent and
  // would change the children being walked. `parent` itself is not returned.
  for (Node* child : parent.Children()) child->Visit([&descendants](Node& each) { descendants.emplace_back(each); });
  for (const Ref<Node>& each : descendants) {
    if (each) BackToPool(*each);
  }
}

void PoolManager::Clear() {
  ClearFrom([](const Node&) { return true; });
}

void PoolManager::ClearFrom(bool (*isFirst)(const Node&)) {
  for (auto& [name, list] : _pool) {
    bool found = false;
    for (const Ref<Node>& copy : list.Copies()) {
      if (!copy) continue;
      found = found || isFirst(*copy);
      // Once one copy matches, those after it go too, and the list is then reset; a list without a
      // match is left as it was.
      if (found) copy->Destroy();
    }
    if (found) list = {};
  }
}

}  // namespace ink

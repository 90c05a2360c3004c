#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/template.h"

namespace ink {

/// Keeps inactive copies of templates for reuse, as its own children, in one list for each name.
class PoolManager : public Component {
 public:
  /// The key, and so the name, of empty nodes and of whatever is returned never to be handed out as itself again.
  static constexpr std::string_view kBareObjectKey = "(bare object)";
  static constexpr int kBatchSize = 5;

  /// The pool that has `isSingleton` set.
  static Ref<PoolManager> Instance();

  // Set by the template.
  bool isSingleton = false;

  /// An active copy, which stays a child of the pool until the caller moves it.
  Node& Get(const Template& source, int createCount = kBatchSize);
  Node& Get(std::string_view name, const Template& source, int createCount);
  /// Null when no copy is free.
  Node* Get(std::string_view name);
  Node& GetObject();

  /// Makes `size` more copies, unless that many are free already.
  void Init(const Template& source, int size);
  void Init(std::string_view resourcePath, int size);
  void InitObject(int size);

  /// Files the node under its name. Returning it twice does no harm.
  void BackToPool(Node& copy) { BackToPool(copy.Name(), copy); }
  void BackToPool(std::string name, Node& copy);
  /// After a wait of game time.
  void BackToPool(Node& copy, float delay) { Start(ReturnAfter(copy, delay)); }
  void ObjectBackToPool(Node& copy) { BackToPool(std::string(kBareObjectKey), copy); }
  /// Returns every descendant, one by one.
  void BackToPoolFromParent(Node& parent);

  bool Contains(std::string_view name) const { return _pool.contains(name); }
  /// Destroys every free copy.
  void Clear();
  /// Empties each list in which a copy carries a T, and destroys its copies from that one on.
  template <class T>
  void Clear() {
    ClearFrom([](const Node& copy) { return copy.Get<T>() != nullptr; });
  }

  void OnWake() override;
  void OnDestroyed() override { _pool.clear(); }

 private:
  /// A queue that knows its members at once: thousands of dead units pile up in one of them.
  class FreeList {
   public:
    void Add(Node& copy);
    /// The oldest copy that still exists, or null.
    Node* Take();
    int Size() const { return static_cast<int>(order.size()); }
    const std::deque<Ref<Node>>& Copies() const { return order; }

   private:
    std::deque<Ref<Node>> order;
    /// The Ref tells a member from a destroyed one that had the same address.
    std::unordered_map<const Node*, Ref<Node>> members;
  };

  void ClearFrom(bool (*isFirst)(const Node&));
  void Fill(const std::string& name, int size, const std::function<Node&()>& make);
  Routine ReturnAfter(Ref<Node> copy, float delay);

  std::map<std::string, FreeList, std::less<>> _pool;
};

}  // namespace ink

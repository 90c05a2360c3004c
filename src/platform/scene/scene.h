#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/scene/component.h"

namespace ink {

/// A scene being prepared in the background while the current one runs on.
class SceneLoad : public Object {
 public:
  /// Where the progress stops until activation is allowed.
  static constexpr float kHeldProgress = 0.9F;

  /// From 0 to 1.
  float Progress() const;
  void AllowActivation() { allowed = true; }

 private:
  friend class Scene;
  int scene = 0;
  std::size_t stepsDone = 0;
  std::size_t stepCount = 0;
  bool allowed = false;
};

/// The tree of all nodes, and the list of scenes that can fill it.
class Scene {
 public:
  struct Description {
    std::string name;
    /// Makes the scene's root nodes. None of them wakes before it returns.
    std::function<void()> build;
    /// Work that fills caches for the scene; a background load does one piece a frame.
    std::vector<std::function<void()>> preparations;
  };

  static Scene& Instance() { return PerRun<Scene>(); }
  ~Scene();

  /// Appends a scene to the list; its index is its place there.
  void Register(Description description);
  /// Replaces all but the persistent nodes at the end of this frame.
  void Load(std::string_view name);
  void Load(int index);
  Ref<SceneLoad> LoadInBackground(std::string_view name);
  /// Empty and -1 before the first scene is up.
  std::string_view ActiveName() const;
  int ActiveIndex() const { return activeIndex; }

  std::span<Node* const> Roots() const { return roots; }
  /// The active node at a path such as "/Canvas/FlyCoinCanvas", or with a bare name the first active one called so.
  Node* Find(std::string_view pathOrName) const;
  /// The first T on an active node.
  template <class T>
  T* FindComponent() const {
    T* first = nullptr;
    for (Node* root : roots) {
      root->Visit([&first](Node& node) {
        if (first == nullptr && node.IsActiveInHierarchy()) first = node.Get<T>();
      });
    }
    return first;
  }
  int NodeCount() const { return nodeCount; }

  /// Moves a background load on. Once a frame.
  void StepLoading();
  /// Destroys what is doomed, changes the scene if asked to and runs pending first frames, until nothing is left.
  void Settle();
  /// Frees every node without running a hook.
  void Drop();

 private:
  friend class Component;
  friend class Node;

  int IndexOf(std::string_view name) const;
  bool DestroyDoomed();
  bool ChangeScene();

  std::vector<Description> scenes;
  int activeIndex = -1;
  std::optional<int> nextIndex;
  std::unique_ptr<SceneLoad> backgroundLoad;
  bool building = false;

  std::vector<Node*> roots;
  int nodeCount = 0;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  /// Destroyed, but code further up the stack may still be inside them.
  std::vector<std::unique_ptr<Object>> remains;
};

}  // namespace ink

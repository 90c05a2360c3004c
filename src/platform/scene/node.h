// The scene owns its root nodes, a node owns its children and its components. Include component.h to add components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace ink {

class Component;
class Rect;

enum class Hook { PhysicsStep, Frame, AfterFrame, Focus };
inline constexpr int kHookCount = 4;
using HookSet = std::uint8_t;
constexpr HookSet HookBit(Hook hook) { return static_cast<HookSet>(1U << static_cast<unsigned>(hook)); }

/// A set of layers, one bit each. Layers are named by the game: `LayerNamed("Ground") | LayerNamed("DotMask")`.
using Layers = std::uint32_t;
inline constexpr Layers kDefaultLayer = 1;
inline constexpr Layers kAllLayers = ~Layers{0};
Layers LayerNamed(std::string_view name);

/// What a node keeps when it moves to another parent.
enum class Keep { World, Local };

/// A scene object: a name, a transform, children and components.
class Node final : public Object {
 public:
  /// A new, empty, active node; at the root of the scene without a parent.
  static Node& Create(std::string name, Node* parent = nullptr);
  Node& AddChild(std::string childName) { return Create(std::move(childName), this); }
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// "/Canvas/HomeUI/mapBtn".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// New children take their parent's layer.
  Layers Layer() const { return layer; }
  /// Moves the node and everything below it to the layer.
  void SetLayer(Layers value);

  // Hierarchy.
  Node* Parent() const { return parent; }
  /// Becomes the last child of `newParent`, or a root when that is null.
  void SetParent(Node* newParent, Keep keep = Keep::World);
  /// A view: a loop whose body adds, moves or at once destroys children walks ChildRefs() instead.
  std::span<Node* const> Children() const { return children; }
  std::vector<Ref<Node>> ChildRefs() const { return {children.begin(), children.end()}; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Fails when there is no such child.
  Node& Child(int index) const;
  /// The descendant at a path of names such as "Image/ButtonOK", or null.
  Node* Find(std::string_view path) const;
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveFirst() { SetSiblingIndex(0); }
  void MoveLast();
  /// Visits this node and then its descendants, depth first, inactive ones included.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    visit(*this);
    for (Node* child : children) child->Visit(visit);
  }

  // Activity and lifetime.
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  /// Destroys the node and all below it at the end of the frame, or after a wait of game time.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  /// Destroy() has been called, and the end of the frame has not come yet.
  bool IsDoomed() const { return doomed; }
  /// Lets the node's root outlive scene loads.
  void Persist();

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args);
  std::span<Component* const> Components() const { return components; }
  /// The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (Component* component : components) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  /// The same, but the node must have one.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (found == nullptr) FailMissing(typeid(T));
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found != nullptr ? *found : Add<T>();
  }
  /// The searches below begin with this node and include inactive ones.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Node* child : children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> all;
    Visit([&all](Node& each) {
      if (T* found = each.Get<T>()) all.emplace_back(found);
    });
    return all;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent == nullptr ? found : parent->GetInParents<T>();
  }

  // Transform. Whatever is not called local is in world space.
  Vec3 LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  Vec3 LocalAngles() const { return EulerAngles(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(const Quat& value);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(EulerRotation(degrees)); }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  Vec3 Position() const {
    if (positionStale) UpdatePosition();
    return position;
  }
  Quat Rotation() const;
  Vec3 Angles() const { return EulerAngles(Rotation()); }
  /// The product of the scales down to this node.
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 value);
  void SetRotation(const Quat& value);
  void SetAngles(Vec3 degrees) { SetRotation(EulerRotation(degrees)); }
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  void LookAt(Vec3 point);
  void RotateAround(Vec3 point, Vec3 unitAxis, float degrees);

  const Mat4& WorldMatrix() const {
    if (matrixStale) UpdateMatrix();
    return matrix;
  }
  Vec3 ToWorld(Vec3 localPoint) const;
  /// An axis that is scaled to nothing maps to 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Interface nodes have a rectangle as well.
  Rect* FindRect() const { return rect.get(); }
  /// Gives the node a rectangle if it has none.
  Rect& GetRect();

 private:
  friend class Component;
  friend class RunningRoutine;
  friend class Scene;
  friend class Template;

  explicit Node(std::string name);
  void Attach(Component* component, HookSet hooks);
  std::vector<Node*>& Siblings() const;
  bool ShouldBeActive() const;
  /// Brings activeInHierarchy up to date below this node and runs the hooks that follow from it.
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Ref<Component>>& changed);
  static void RunActivityHooks(std::span<const Ref<Component>> changed);
  void MarkMoved();
  void UpdatePosition() const;
  void UpdateMatrix() const;
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  // What a unit touches every frame comes first, to share a cache line.
  mutable bool positionStale = true;
  mutable bool matrixStale = true;
  bool active = true;
  bool activeInHierarchy = false;
  mutable Vec3 position;
  Vec3 localPosition;
  Quat localRotation{1, 0, 0, 0};
  Node* parent = nullptr;
  Vec3 localScale{1};
  mutable bool childrenStale = true;  ///< nothing below has cached a world transform
  bool underConstruction = false;
  bool doomed = false;
  bool dying = false;
  mutable Mat4 matrix;

  bool persistent = false;
  std::uint32_t activation = 0;  ///< counts the times the node was switched off
  Layers layer = kDefaultLayer;
  std::vector<Node*> children;
  std::vector<Component*> components;
  std::unique_ptr<Rect> rect;
  std::string name;
  std::string tag;
};

}  // namespace ink

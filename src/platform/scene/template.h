#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace ink {

/// A recipe for a tree of nodes, known by its resource path. Templates last for the run, so a field that names one
/// is a plain `const Template*`.
class Template {
 public:
  /// Fills an empty root node. Nothing in the tree wakes before it returns.
  using Builder = std::function<void(Node& root)>;

  /// A later template with the same path replaces the earlier one.
  static const Template& Register(std::string path, Builder builder);
  /// Null when there is none.
  static const Template* Find(std::string_view path);
  /// Fails when there is none.
  static const Template& Load(std::string_view path);
  static std::vector<std::string> Paths();

  /// The last piece of the path, which every copy takes as its name.
  const std::string& Name() const { return name; }

  /// A new copy with the template's own local placement, as the last child of `parent`.
  Node& Make(Node* parent = nullptr) const;
  Node& MakeAt(Vec3 worldPosition, Node* parent = nullptr) const;
  /// A copy that sleeps until it is switched on.
  Node& MakeInactive(Node* parent = nullptr) const;

 private:
  Node& Build(Node* parent, const std::function<void(Node&)>& finish) const;

  std::string name;
  Builder builder;
};

inline Node& Make(std::string_view path, Node* parent = nullptr) { return Template::Load(path).Make(parent); }

/// Makes a copy and gives the T on its root.
template <class T>
T& Make(std::string_view path, Node* parent = nullptr) {
  return Make(path, parent).Require<T>();
}

}  // namespace ink

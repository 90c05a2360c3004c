/*
 * Keeps a catalogue of node-tree recipes by path and builds copies from them. The public ways of
 * making a copy differ only in a finishing step, which they hand to one shared routine. That
 * routine holds the root inactive until both the recipe and the finishing step have run.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/base/failure.h"
#include "platform/base/per_run.h"

namespace ink {
namespace {

struct Catalogue {
  // Map entries never move, so references handed out earlier outlast later registrations.
  std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace

const Template& Template::Register(std::string path, Builder builder) {
  // Taken before `path` is moved from. "ui/shop/Card" gives "Card"; without a slash, npos + 1
  // wraps to 0 and the whole path is the name.
  std::string lastPiece = path.substr(path.rfind('/') + 1);
  Template& entry = PerRun<Catalogue>().byPath[std::move(path)];
  entry.name = std::move(lastPiece);
  entry.builder = std::move(builder);
  return entry;
}

const Template* Template::Find(std::string_view path) {
  const auto& byPath = PerRun<Catalogue>().byPath;
  const auto found = byPath.find(path);
  return found != byPath.end() ? &found->second : nullptr;
}

const Template& Template::Load(std::string_view path) {
  const Template* found = Find(path);
  if (found == nullptr) Fail("there is no template \"{}\"", path);
  return *found;
}

std::vector<std::string> Template::Paths() {
  std::vector<std::string> paths;
  for (const auto& entry : PerRun<Catalogue>().byPath) paths.push_back(entry.first);
  return paths;
}

Node& Template::Make(Node* parent) const {
  return Build(parent, [](Node&) {});
}

Node& Template::MakeAt(Vec3 worldPosition, Node* parent) const {
  return Build(parent, [worldPosition](Node& root) { root.SetPosition(worldPosition); });
}

Node& Template::MakeInactive(Node* parent) const {
  return Build(parent, [](Node& root) { root.SetActive(false); });
}

Node& Template::Build(Node* parent, const std::function<void(Node&)>& finish) const {
  Node& root = Node::Create(name, parent);
  root.underConstruction = true;
  root.activeInHierarchy = false;
  builder(root);
  // Runs while the root still counts as inactive, so a position or an inactive state is in place
  // before activity is worked out below.
  finish(root);
  root.underConstruction = false;
  root.RefreshActivity();
  return root;
}

}  // namespace ink

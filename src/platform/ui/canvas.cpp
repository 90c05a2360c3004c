/*
 * Ties trees of interface nodes to the screen: finds a node's root canvas, projects node space to
 * pixels, and sizes and places the root before its camera. ScreenToLocal and ScreenArea both go
 * through the root's Project, which relies on the scale that Fit has set. Enabled canvases are
 * listed in the shared UiSystem, which draws them when their camera signals its overlay.
 */
#include "platform/ui/canvas.h"

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace ink {
namespace {
constexpr int kOverlayCameraOrder = 1000;
}  // namespace

Canvas::Canvas(Camera* camera, int sortOrder) : sortOrder(sortOrder), camera(camera), isOverlay(camera == nullptr) {}

Canvas* Canvas::RootOf(const Node& node) {
  for (const Node* each = &node; each != nullptr; each = each->Parent()) {
    auto* canvas = each->Get<Canvas>();
    if (canvas == nullptr) continue;
    Canvas* outer = each->Parent() != nullptr ? RootOf(*each->Parent()) : nullptr;
    return outer != nullptr ? outer : canvas;
  }
  return nullptr;
}

float Canvas::PixelsPerUnit() {
  const Vec2 scales = Vec2(Screen::Instance().size) / kDesignSize;
  // The smaller scale keeps the whole design area on the screen: 1500 by 2001 pixels give min(2,
  // 1.5) = 1.5, so the canvas measures 1000 by 1334 units.
  return std::min(scales.x, scales.y);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Canvas* root = RootOf(node);
  return root != nullptr ? root->Project(node).ToLocal(screenPoint) : std::nullopt;
}

Area Canvas::ScreenArea(Node& node) {
  const Canvas* root = RootOf(node);
  return root != nullptr ? root->Project(node).ToScreen(node.GetRect().LocalArea()) : Area{};
}

Camera* Canvas::GetCamera() const {
  // This node carries a canvas itself, so RootOf finds at least that one.
  Camera* found = RootOf(GetNode())->camera.Get();
  return found != nullptr && found->IsRunning() ? found : nullptr;
}

Projection Canvas::Project(const Node& node) const {
  const Mat4& root = GetNode().WorldMatrix();
  const Mat4& world = node.WorldMatrix();
  // With a root axis of length s, the dot product makes one canvas unit s * s, and the division
  // brings it back to 1. One scale serves both axes, so the root must be scaled evenly.
  const float scale = PixelsPerUnit() / SquaredLength(root[0]);
  const auto flatten = [&](Vec3 vector) {
    return Vec2(glm::dot(vector, Vec3(root[0])), glm::dot(vector, Vec3(root[1]))) * scale;
  };
  return {Vec2(Screen::Instance().size) * 0.5F + flatten(world[3] - root[3]), flatten(world[0]), flatten(world[1])};
}

void Canvas::Fit() {
  if (RootOf(GetNode()) != this) return;
  Node& self = GetNode();
  if (isOverlay && !camera) {
    camera = self.Add<Camera>();
    camera->order = kOverlayCameraOrder + sortOrder;
    camera->layers = 0;
    camera->viewHeight = kViewHeight;
  }
  if (!camera) return;

  const Vec2 size = Vec2(Screen::Instance().size) / PixelsPerUnit();
  GetRect().SetSize(size);
  const float height =
      camera->viewHeight > 0 ? camera->viewHeight : 2 * cameraDistance * std::tan(Radians(camera->fieldOfView / 2));
  // The canvas's height in units has to span the view's height in world units at that distance.
  // The parent's scale is divided out because only the local scale is set.
  const Vec3 scale = height / size.y / (self.Parent() != nullptr ? self.Parent()->Scale() : Vec3(1));
  if (self.LocalScale() != scale) self.SetLocalScale(scale);
  if (isOverlay) return;

  const Node& eye = camera->GetNode();
  const Vec3 position = eye.Position() + eye.Forward() * cameraDistance;
  if (self.Position() != position) self.SetPosition(position);
  if (self.Rotation() != eye.Rotation()) self.SetRotation(eye.Rotation());
}

void Canvas::OnEnabled() {
  UiSystem& system = UiSystem::Instance();
  system.canvases.emplace_back(this);
  // Comes before the test of the camera, since an overlay gets its camera in here.
  Fit();
  if (!camera) return;
  // The system draws all of a camera's canvases in one go, in their order.
  camera->onOverlay.Disconnect(&system);
  // The connection belongs to the system, so it outlasts this canvas and still serves others on
  // the same camera.
  camera->onOverlay.Connect(&system, [&system, eye = camera](DrawList& list) { system.Draw(*eye, list); });
}

void Canvas::OnDisabled() { std::erase(UiSystem::Instance().canvases, this); }

}  // namespace ink

/*
 * Orders the canvases and walks their node trees, both to draw and to find what lies under a
 * point. Drawing and hit testing share one walk, so the graphic painted last is also the one hit
 * first. The walk hands appearance down from parent to child and brackets a mask's children
 * between a Mark and an Unmark visit. Arrange is separate: it fits the canvases and then runs the
 * layouts.
 */
#include "platform/ui/ui_system.h"

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_mesh.h"

namespace ink {
namespace {

template <class T>
T* Running(const Node& node) {
  T* component = node.Get<T>();
  return component != nullptr && component->IsRunning() ? component : nullptr;
}

void ApplyModifiers(const Node& node, Appearance& appearance) {
  for (const Component* component : node.Components()) {
    const auto* modifier = dynamic_cast<const AppearanceModifier*>(component);
    if (modifier != nullptr && component->IsRunning()) modifier->Modify(appearance);
  }
}

/// Visits the graphics of one canvas in drawing order, as visit(graphic, appearance, stencil).
template <class Visitor>
void Walk(const Node& node, Appearance appearance, bool masked, Visitor& visit) {
  // `appearance` is a copy, so a node's modifiers reach its children but not its siblings.
  ApplyModifiers(node, appearance);
  auto* graphic = Running<Graphic>(node);
  // A mask takes its shape from the graphic on the same node; without a running graphic it masks
  // nothing.
  const StencilMask* mask = graphic != nullptr ? Running<StencilMask>(node) : nullptr;
  if (graphic != nullptr && (mask == nullptr || mask->showGraphic)) {
    const bool inverted = graphic->StencilComparison() == Graphic::StencilComp::NotEqual;
    const Stencil side = inverted ? Stencil::Outside : Stencil::Inside;
    // The mask's own picture is drawn before its Mark, so it obeys only the masks above it.
    visit(*graphic, appearance, masked ? side : Stencil::Ignore);
  }
  if (mask != nullptr) visit(*graphic, appearance, Stencil::Mark);
  for (const Node* child : node.Children()) {
    // A running inner canvas is left out here because it has its own place in Canvases and would
    // otherwise be drawn twice.
    if (!child->IsActive() || Running<Canvas>(*child) != nullptr) continue;
    Walk(*child, appearance, masked || mask != nullptr, visit);
  }
  if (mask != nullptr) visit(*graphic, appearance, Stencil::Unmark);
}

/// An inner canvas fades with what lies above it, but escapes its masks and its pressed look.
template <class Visitor>
void WalkCanvas(const Canvas& canvas, Visitor visit) {
  Appearance above;
  for (const Node* node = canvas.GetNode().Parent(); node != nullptr; node = node->Parent()) {
    ApplyModifiers(*node, above);
  }
  // Of all that the ancestors' modifiers set, only alpha and `takesRays` are carried in, so a
  // group that refuses rays also silences the canvases inside it.
  Walk(canvas.GetNode(), {.tint = kWhite.WithAlpha(above.tint.a), .takesRays = above.takesRays}, false, visit);
}

/// Whole steps, so that a node that pops or pulses keeps its pictures.
float Enlargement(const Projection& projection) {
  constexpr float kSlack = 0.3F;
  const float scale = glm::length(projection.yAxis) / Canvas::PixelsPerUnit();
  // A scale of 1.2 gives 1, since 0.9 rounds up to 1, while 1.5 gives 2. The result is 1, 2 or 3.
  return std::clamp(std::ceil(scale - kSlack), 1.F, 3.F);
}

int Depth(const Node& node) { return node.Parent() != nullptr ? Depth(*node.Parent()) + 1 : 0; }

}  // namespace

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> shown;
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && canvas->GetCamera() != nullptr) shown.push_back(canvas.Get());
  }
  std::ranges::stable_sort(shown, {}, [](const Canvas* canvas) {
    // Compared from left to right: the camera's order, then the canvas's, then depth, so an inner
    // canvas lies above its parent when the rest is equal. Full ties keep their order in
    // `canvases`.
    return std::array{canvas->GetCamera()->order, canvas->sortOrder, Depth(canvas->GetNode())};
  });
  return shown;
}

Graphic* UiSystem::HitAt(Vec2 screenPoint) const {
  const std::vector<Canvas*> shown = Canvases();
  for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
    if (Graphic* hit = HitAt(**canvas, screenPoint)) return hit;
  }
  return nullptr;
}

Graphic* UiSystem::HitAt(const Canvas& canvas, Vec2 screenPoint) {
  const auto* raycaster = canvas.GetNode().GetInParents<Raycaster>();
  // A canvas without a raycaster above it still takes hits; only a disabled one blocks them.
  if (!canvas.IsRunning() || (raycaster != nullptr && !raycaster->IsEnabled())) return nullptr;

  const Canvas& root = *Canvas::RootOf(canvas.GetNode());
  const auto covers = [&](const Graphic& graphic) {
    // This uses the plain projection, without the look's zoom and shift, so the area that takes a
    // press does not move while a node is drawn enlarged or displaced.
    const std::optional<Vec2> local = root.Project(graphic.GetNode()).ToLocal(screenPoint);
    return local && graphic.GetRect().LocalArea().Contains(*local);
  };
  Graphic* topmost = nullptr;
  bool inMask = false;
  WalkCanvas(canvas, [&](Graphic& graphic, const Appearance& appearance, Stencil stencil) {
    // Noted before the ray-cast checks, because a mask limits its children even when it is no
    // target itself. The Mark visit then goes on, so a mask whose picture is hidden can still be
    // hit.
    if (stencil == Stencil::Mark) inMask = covers(graphic);
    if (!graphic.raycastTarget || !appearance.takesRays || stencil == Stencil::Unmark) return;
    if ((stencil == Stencil::Inside && !inMask) || (stencil == Stencil::Outside && inMask)) return;
    if (appearance.clip && !appearance.clip->Contains(screenPoint)) return;
    // Visits come in drawing order, so each later hit replaces the one beneath it.
    if (covers(graphic) && graphic.IsHitAt(screenPoint)) topmost = &graphic;
  });
  return topmost;
}

Node* UiSystem::PressTargetAt(Vec2 screenPoint) const {
  const Graphic* hit = HitAt(screenPoint);
  return hit != nullptr ? PointerRouter::PressTargetOf(&hit->GetNode()) : nullptr;
}

void UiSystem::Arrange() {
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas) canvas->Fit();
  }
  // Empty references have to go first, as the sort and the loop use each one unchecked.
  std::erase(layouts, Ref<Layout>());
  // Deepest first, so that an outer layout runs after the layouts inside it.
  std::ranges::sort(layouts, std::greater(), [](const Ref<Layout>& layout) { return Depth(layout->GetNode()); });
  for (const Ref<Layout>& layout : layouts) layout->Arrange();
}

void UiSystem::Draw(const Camera& camera, DrawList& list) const {
  // A screen that has just opened brings many new pictures: they are noted on a first walk and made together.
  const DrawList::Mark start = list.Here();
  Sprite::Gathering gathering;
  DrawCanvases(camera, list);
  if (!gathering.Missed()) return;
  gathering.Finish();
  // Drops the shapes of the first walk, which would otherwise be drawn a second time.
  list.BackTo(start);
  DrawCanvases(camera, list);
}

void UiSystem::DrawCanvases(const Camera& camera, DrawList& list) const {
  for (const Canvas* canvas : Canvases()) {
    if (canvas->GetCamera() != &camera) continue;
    const Canvas& root = *Canvas::RootOf(canvas->GetNode());
    WalkCanvas(*canvas, [&](const Graphic& graphic, const Appearance& look, Stencil stencil) {
      const bool paints = stencil != Stencil::Mark && stencil != Stencil::Unmark;
      // Mark and Unmark go through even at zero alpha: an invisible mask must still shape its
      // children.
      if (paints && look.tint.a * graphic.color.a <= 0) return;
      const Projection plain = root.Project(graphic.GetNode());
      // Zoom is about the screen's origin, then comes the shift: an origin of (100, 50) with zoom
      // 2 and shift (10, 0) lands at (210, 100).
      const Projection zoomed{plain.origin * look.zoom + look.shift, plain.xAxis * look.zoom, plain.yAxis * look.zoom};
      UiMesh mesh(list, {.clip = look.clip, .stencil = stencil}, zoomed, look.tint,
                  Canvas::PixelsPerUnit() * Enlargement(plain));
      mesh.SetColor(graphic.color);
      graphic.FillMesh(mesh);
    });
  }
}

}  // namespace ink

/*
 * Builds a look-alike tree of a control under another parent. MakeGuideCopy sizes and places the
 * root, then CopyLooks and CopyChildren walk down the source, adding plain nodes with mirrors but
 * no other components. Layout, colours and active states are taken once, while each mirror asks
 * its source for the mesh whenever it is filled.
 */
#include "home/guide/guide_copy.h"

#include "platform/scene/node.h"
#include "platform/scene/rect.h"
#include "platform/ui/canvas.h"

namespace ink {
namespace {

/// Mirrors the looks of one node onto another of the same place.
void CopyLooks(const Node& source, Node& copy) {
  for (Component* component : source.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component); graphic != nullptr && graphic->IsEnabled()) {
      auto& mirror = copy.Add<MirrorGraphic>();
      mirror.source = graphic;
      mirror.color = graphic->color;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component); group != nullptr) {
      copy.Add<CanvasGroup>().SetAlpha(group->Alpha());
    }
  }
}

void CopyChildren(const Node& source, Node& copy) {
  for (Node* child : source.Children()) {
    // A child with a canvas of its own is left out together with everything below it.
    if (child->Get<Canvas>() != nullptr) continue;
    Node& mirror = copy.AddChild(child->Name());
    const Rect* rect = child->FindRect();
    if (rect != nullptr) {
      Rect& into = mirror.GetRect();
      into.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
      into.SetPivot(rect->Pivot());
      into.SetSizeDelta(rect->SizeDelta());
      into.SetAnchoredPosition(rect->AnchoredPosition());
    }
    mirror.SetLocalPosition(child->LocalPosition());
    mirror.SetLocalRotation(child->LocalRotation());
    mirror.SetLocalScale(child->LocalScale());
    mirror.SetActive(child->IsActive());
    CopyLooks(*child, mirror);
    CopyChildren(*child, mirror);
  }
}

}  // namespace

void MirrorGraphic::FillMesh(UiMesh& mesh) const {
  // A source that is gone or not running draws nothing, so the mirror never follows a dead
  // graphic.
  if (const Graphic* shown = source.Get(); shown != nullptr && shown->IsRunning()) shown->FillMesh(mesh);
}

Vec3 ScreenTwin(const Node& source, const Node& overlay) {
  const Canvas* from = Canvas::RootOf(source);
  const Canvas* to = Canvas::RootOf(overlay);
  if (from == nullptr || to == nullptr || from == to) return source.Position();
  // Interface canvases share their height in units, so a point keeps its place relative to its canvas.
  return to->GetNode().ToWorld(from->GetNode().ToLocal(source.Position()));
}

Node& MakeGuideCopy(const Node& source, Node& parent) {
  Node& copy = parent.AddChild(source.Name());
  Rect& rect = copy.GetRect();
  if (const Rect* own = source.FindRect()) {
    // Centred, whatever the source's anchors: the overlay is not the source's parent.
    rect.SetPivot(own->Pivot());
    // The real size, not the size delta, which for stretched anchors is relative to the parent: a
    // delta of -20 in a parent 400 wide means 380 here.
    rect.SetSizeDelta(own->Size());
  } else {
    rect.SetSizeDelta(Vec2(0));
  }
  copy.SetPosition(ScreenTwin(source, parent));
  copy.SetRotation(source.Rotation());
  copy.SetLocalScale(source.LocalScale());
  CopyLooks(source, copy);
  CopyChildren(source, copy);
  return copy;
}

}  // namespace ink

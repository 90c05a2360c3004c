#pragma once

#include <vector>

#include "platform/base/per_run.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_router.h"

namespace ink {

class DrawList;
class Layout;

/// Knows the running canvases and layouts: it arranges them, draws them and finds what the pointer is over.
class UiSystem : public Object {
 public:
  static UiSystem& Instance() { return PerRun<UiSystem>(); }

  /// The running canvases, from the bottom one to the top one.
  std::vector<Canvas*> Canvases() const;
  /// The topmost ray-cast target at a screen point, or null.
  Graphic* HitAt(Vec2 screenPoint) const;
  /// The same within one canvas, without those inside it.
  static Graphic* HitAt(const Canvas& canvas, Vec2 screenPoint);
  /// The node that a press at the point would go to, or null.
  Node* PressTargetAt(Vec2 screenPoint) const;

  /// Sends this frame's pointer events. Once a frame, before any OnFrame.
  void RouteInput() { router.Step(); }
  /// Fits the canvases and runs the layouts. Once a frame, after everything else has moved.
  void Arrange();
  void Draw(const Camera& camera, DrawList& list) const;

 private:
  friend class Canvas;
  friend class Layout;

  void DrawCanvases(const Camera& camera, DrawList& list) const;

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<Layout>> layouts;
  PointerRouter router;
};

}  // namespace ink

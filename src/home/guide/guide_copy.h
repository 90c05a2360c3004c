#pragma once

#include "platform/ui/graphic.h"

namespace ink {

/// Draws what another graphic draws, in its own node's place: the tutorial shows a copy of a control above its
/// darkened screen without the copy being a control itself.
class MirrorGraphic : public Graphic {
 public:
  Ref<Graphic> source;

  void FillMesh(UiMesh& mesh) const override;
};

/// Where `source` appears on the screen, as a world position of `overlay`'s canvas: the same point when both lie on one
/// canvas, and the point at the same place of the screen when the overlay lies on another (the preview stage's).
Vec3 ScreenTwin(const Node& source, const Node& overlay);

/// Makes a look-alike of `source` and all below it as the last child of `parent`, where the source shows on the screen,
/// with its size and local scale: the same tree of rectangles, each graphic drawn by a MirrorGraphic that the pointer
/// passes through.
Node& MakeGuideCopy(const Node& source, Node& parent);

}  // namespace ink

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

/// Makes a look-alike of `source` and all below it as the last child of `parent`, with the source's world position,
/// size and local scale: the same tree of rectangles, each graphic drawn by a MirrorGraphic that the pointer passes
/// through.
Node& MakeGuideCopy(const Node& source, Node& parent);

}  // namespace ink

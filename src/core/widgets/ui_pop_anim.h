#pragma once

#include "core/widgets/empty4_raycast.h"
#include "platform/scene/signal.h"
#include "platform/ui/image.h"

namespace ink {

/// How every pop-up opens, also while the game is frozen.
class UIPopAnim {
 public:
  static constexpr float kMaskAlpha = 0.7F;
  static constexpr float kDarkMaskAlpha = 0.85F;

  /// Darkens the screen with `mask` and springs `container` open. `block`, if any, swallows input until then.
  static void Show(Graphic& mask, Node& container, Empty4Raycast* block, Callback<> callback = {},
                   float maskAlpha = kMaskAlpha);
  /// Shows a cover and fades it away.
  static void FullScreenShow(Image& block);
};

/// The base of a pop-up's component: the three parts that its opening needs, set by the template.
class PopupBase : public Component {
 public:
  Ref<Image> mask;
  Ref<Node> container;
  Ref<Empty4Raycast> block;

 protected:
  void PlayOpening(Callback<> then = {}) const { UIPopAnim::Show(*mask, *container, block.Get(), std::move(then)); }
};

}  // namespace ink

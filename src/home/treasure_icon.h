#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Image;

/// The crate icon that flies to the crate area: a normal crate or a prime one.
class TreasureIcon : public Component {
 public:
  // Set by the template.
  Ref<Image> icon;
  SpriteAtlas atlas;

  void ShowIconByType(int type);
  /// The kind that every icon made from now on shows; a kind other than 1 or 2 changes nothing.
  static void SetKind(int type);

  void OnWake() override;
};

}  // namespace ink

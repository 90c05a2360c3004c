#pragma once

#include "data/draws/lucky_spin_model.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Image;
class Text;

/// One prize on the wheel: its picture, on a frame of its rarity for a card, and how many.
class LuckySpinItem : public Component {
 public:
  /// A card's picture shows this much larger than the template's icon.
  static constexpr float kCardScale = 1.5F;

  // Set by the template.
  Ref<Image> iconBg;
  Ref<Image> icon;
  Ref<Text> numText;

  LuckySpinVo vo;

  /// Shows the row: cards from `cardAtlas`, coins and gems from `homeAtlas`.
  void Fill(const LuckySpinVo& row, const SpriteAtlas& cardAtlas, const SpriteAtlas& homeAtlas);
};

}  // namespace ink

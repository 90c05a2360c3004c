#pragma once

#include "data/enums.h"
#include "platform/render/world_sprite.h"
#include "platform/tween/tween.h"

namespace ink {

/// The splat that a unit leaves where it died. In the event, an enemy's also pays the coins that it drops.
class DeathDirt : public Component {
 public:
  static void Place(Vec3 position, Enums::EntitySide side, int coin);

  // Set by the template.
  SpriteAtlas atlas;  ///< its sprites are named "0", "1" and so on
  Ref<WorldSprite> spirteRender;

  void InitDirt(Enums::EntitySide side, int coin);

 private:
  int spriteCount = 0;
};

/// A coin that jumps out of the ground, with its sound.
void PopCoin(Vec3 position);

}  // namespace ink

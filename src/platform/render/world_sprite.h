#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace ink {

/// A picture in the world, centred on its node. It lies in the node's x-y plane, so a node turned by (90, 0, 0) lays
/// it on the ground.
class WorldSprite : public Drawable {
 public:
  WorldSprite() = default;
  WorldSprite(Sprite sprite, Vec2 size) : sprite(sprite), size(size) {}

  Sprite sprite;
  Vec2 size{1};  ///< in the node's units
  bool facesCamera = false;
  bool additive = false;

  Color GetColor() const { return material.tint; }
  void SetColor(Color color) { material.tint = color; }
  float Alpha() const { return material.tint.a; }
  void SetAlpha(float alpha) { material.tint.a = alpha; }

  void Draw(WorldList& list) override;
};

}  // namespace ink

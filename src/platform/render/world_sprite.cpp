/*
 * Turns the node's matrix into half-edges of a quad and skips the quad when it is out of view.
 */
#include "platform/render/world_sprite.h"

#include "platform/render/world_list.h"

namespace ink {

void WorldSprite::Draw(WorldList& list) {
  if (!sprite || Alpha() <= 0) return;
  const Mat4& world = GetNode().WorldMatrix();
  Vec3 across = world[0] * (size.x / 2);
  Vec3 along = world[1] * (size.y / 2);
  if (!list.Sees(world[3], glm::length(across + along))) return;
  // Only the lengths survive, so the node's scale counts but its rotation does not.
  if (facesCamera) {
    across = list.right * glm::length(across);
    along = list.up * glm::length(along);
  }
  list.AddQuad(facesCamera ? WorldList::Level::Air : WorldList::Level::Ground, sprite.Rasterised(1), world[3], across,
               along, BlendColor(material.tint, additive ? 1 : 0));
}

}  // namespace ink

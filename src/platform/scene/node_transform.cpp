// A node caches its world position and its world matrix apart: rules ask for the one many times a frame, and only
// drawing asks for the other.
#include "platform/scene/node.h"

#include <glm/ext/quaternion_common.hpp>

namespace ink {

// A set childrenStale means the children are already marked and none has recomputed since, so
// repeated moves stop here. UpdatePosition and UpdateMatrix clear the parent's flag, which lets
// the next move through again.
void Node::MarkMoved() {
  positionStale = true;
  matrixStale = true;
  if (childrenStale) return;
  childrenStale = true;
  for (Node* child : children) child->MarkMoved();
}

void Node::UpdatePosition() const {
  position = localPosition;
  if (parent != nullptr) {
    position = parent->ToWorld(localPosition);
    parent->childrenStale = false;
  }
  positionStale = false;
}

void Node::UpdateMatrix() const {
  matrix = Compose(localPosition, localRotation, localScale);
  if (parent != nullptr) {
    matrix = parent->WorldMatrix() * matrix;
    parent->childrenStale = false;
  }
  matrixStale = false;
}

void Node::SetLocalPosition(Vec3 value) {
  localPosition = value;
  MarkMoved();
}

void Node::SetLocalRotation(const Quat& value) {
  // Turning a node moves its children but not its own origin, so a position cached before the turn
  // stays valid.
  const bool wasStale = positionStale;
  localRotation = value;
  MarkMoved();
  positionStale = wasStale;
}

void Node::SetLocalScale(Vec3 value) {
  localScale = value;
  MarkMoved();
}

Quat Node::Rotation() const { return parent != nullptr ? parent->Rotation() * localRotation : localRotation; }

Vec3 Node::Scale() const { return parent != nullptr ? parent->Scale() * localScale : localScale; }

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent != nullptr ? parent->ToLocal(value) : value); }

void Node::SetRotation(const Quat& value) {
  // Solves world = parent * local for local. The conjugate is the inverse only of a unit
  // quaternion, so rotations must stay normalized.
  SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * value : value);
}

void Node::LookAt(Vec3 point) {
  const Vec3 direction = point - Position();
  if (SquaredLength(direction) > 1e-10F) SetRotation(LookRotation(direction));
}

void Node::RotateAround(Vec3 point, Vec3 unitAxis, float degrees) {
  const Quat turn = AxisRotation(unitAxis, degrees);
  SetPosition(point + turn * (Position() - point));
  SetRotation(glm::normalize(turn * Rotation()));
}

Vec3 Node::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Mat4& world = WorldMatrix();
  const Vec3 x = world[0];
  const Vec3 y = world[1];
  const Vec3 z = world[2];
  const Vec3 offset = worldPoint - Vec3(world[3]);
  // Cramer's rule: each coordinate is a ratio of volumes, which also holds for skewed axes. With
  // axes (2,0,0), (0,4,0), (0,0,1) and offset (6,4,5), acrossX is (4,0,0), volume is 8 and x comes
  // out as 24 / 8 = 3.
  const Vec3 acrossX = glm::cross(y, z);
  const float volume = glm::dot(x, acrossX);
  if (std::abs(volume) > 1e-30F) {
    return Vec3(glm::dot(offset, acrossX), glm::dot(offset, glm::cross(z, x)), glm::dot(offset, glm::cross(x, y))) /
           volume;
  }
  // A zero scale flattens the volume, so the offset is projected on each axis instead, and a
  // vanished axis yields 0 rather than a division by zero.
  const auto along = [offset](Vec3 axis) {
    const float squared = SquaredLength(axis);
    return squared > 1e-20F ? glm::dot(offset, axis) / squared : 0;
  };
  return {along(x), along(y), along(z)};
}

}  // namespace ink

/*
 * Builds tweens that move, resize, scale, turn or shake a node. Each hands Tween::Custom a
 * function that reads the starting state when it runs and returns another, which applies a given
 * share of the change. Most go through two helpers, one for whole vectors and one for a single
 * axis; turning and shaking have their own arithmetic.
 */
#include <vector>

#include "platform/base/random.h"
#include "platform/scene/node.h"
#include "platform/scene/rect.h"
#include "platform/tween/tween.h"

namespace ink {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// Tweens a whole vector property of a node or of its rectangle.
template <class Holder, class Vector>
Tween Whole(Node& node, Holder& holder, Vector (Holder::*get)() const, void (Holder::*set)(Vector), Vector to,
            float seconds) {
  // The holder is captured by reference, so it must outlive the tween; the target and the
  // accessors are copied.
  return Tween::Custom(node, seconds, [=, &holder]() -> Tween::Apply {
    // A share of exactly 1 sets the target itself, so rounding in Lerp cannot leave the property
    // slightly off.
    return
        [=, &holder, from = (holder.*get)()](float share) { (holder.*set)(share == 1 ? to : Lerp(from, to, share)); };
  });
}

/// Tweens one axis and leaves the others to whoever else moves them.
template <class Holder, class Vector>
Tween OneAxis(Node& node, Holder& holder, Vector (Holder::*get)() const, void (Holder::*set)(Vector), int axis,
              float to, float seconds) {
  return Tween::Custom(node, seconds, [=, &holder]() -> Tween::Apply {
    return [=, &holder, from = (holder.*get)()[axis]](float share) {
      // Read afresh at each step, so a LocalMoveX and a LocalMoveY on one node can run together
      // without undoing each other.
      Vector value = (holder.*get)();
      value[axis] = share == 1 ? to : Lerp(from, to, share);
      (holder.*set)(value);
    };
  });
}

}  // namespace

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
  return Whole(node, node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
  return OneAxis(node, node, &Node::Position, &Node::SetPosition, kY, to, seconds);
}

Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
  return Whole(node, node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
  return OneAxis(node, node, &Node::LocalPosition, &Node::SetLocalPosition, kX, to, seconds);
}

Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
  return OneAxis(node, node, &Node::LocalPosition, &Node::SetLocalPosition, kY, to, seconds);
}

Tween Tween::AnchoredMove(Node& node, Vec2 to, float seconds) {
  // The rectangle is looked up when the tween is built, not when it starts, and the tween keeps a
  // reference to it.
  return Whole(node, node.GetRect(), &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

Tween Tween::AnchoredMoveX(Node& node, float to, float seconds) {
  return OneAxis(node, node.GetRect(), &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, kX, to, seconds);
}

Tween Tween::AnchoredMoveY(Node& node, float to, float seconds) {
  return OneAxis(node, node.GetRect(), &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, kY, to, seconds);
}

Tween Tween::Resize(Node& node, Vec2 to, float seconds) {
  return Whole(node, node.GetRect(), &Rect::SizeDelta, &Rect::SetSizeDelta, to, seconds);
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
  return Whole<Node, Vec3>(node, node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Tween::ScaleY(Node& node, float to, float seconds) {
  return OneAxis<Node, Vec3>(node, node, &Node::LocalScale, &Node::SetLocalScale, kY, to, seconds);
}

Tween Tween::Rotate(Node& node, Vec3 to, float seconds, Turn turn) {
  return Custom(node, seconds, [&node, to, turn]() -> Apply {
    Vec3 from = node.LocalAngles();
    Vec3 travel;
    for (int axis = 0; axis < 3; ++axis) {
      from[axis] = AngleBetween(0, from[axis]);
      // Each axis is worked out by itself. Without Turn::Shortest the plain difference counts, so
      // going from 30 to 390 makes a full turn of 360.
      travel[axis] = turn == Turn::Shortest ? AngleBetween(from[axis], to[axis]) : to[axis] - from[axis];
    }
    return [&node, from, travel](float share) { node.SetLocalAngles(from + travel * share); };
  });
}

Tween Tween::Shake(Node& node, float seconds, float strength, int vibrato, float randomness) {
  // `vibrato` counts jolts per second: 10 over half a second gives 5. Very short shakes are raised
  // to 2, which leaves at least one offset between the two resting ends.
  const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // One entry more than there are jolts. The loop skips the first and the last, which stay zero so
  // that the shake starts and ends at rest.
  std::vector<Vec3> offsets(jolts + 1);
  float heading = Random::Cosmetic().Float(0, 360);
  for (int i = 1; i < jolts; ++i) {
    // Each jolt heads roughly opposite to the one before, off by up to `randomness` degrees either
    // way.
    heading += 180 + Random::Cosmetic().Float(-randomness, randomness);
    // The reach shrinks steadily: with a strength of 1 and 5 jolts, the four offsets reach 1, 0.8,
    // 0.6 and 0.4.
    const float reach = strength * (1 - static_cast<float>(i - 1) / static_cast<float>(jolts));
    // The heading turns about the forward axis, and the node's rotation at the time of building
    // then carries the offset into its parent's space.
    offsets[i] = node.LocalRotation() * AxisRotation(kForward, heading) * (kRight * reach);
  }
  // Each shake adds its own offset, so that shakes which overlap still leave the node where it was.
  const auto begin = [&node, offsets, jolts]() -> Apply {
    // `added` remembers what this shake contributed last, and the lambda is mutable so that it
    // lasts from one step to the next.
    return [&node, offsets, jolts, added = Vec3()](float share) mutable {
      const float place = share * static_cast<float>(jolts);
      // With 5 jolts, a share of 0.5 gives place 2.5, halfway from offset 2 to offset 3. A share
      // of 1 gives place 5, which is held to jolt 4 so that the entry after it still exists; the
      // remainder of 1 then lands on the final zero offset.
      const int jolt = std::min(static_cast<int>(place), jolts - 1);
      const Vec3 offset = Lerp(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt));
      node.SetLocalPosition(node.LocalPosition() + offset - added);
      added = offset;
    };
  };
  // Linear easing keeps the jolts evenly spaced in time; the fading is already in the offsets.
  return Custom(node, seconds, begin).Eased(Ease::Linear);
}

}  // namespace ink

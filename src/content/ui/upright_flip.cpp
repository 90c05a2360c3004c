#include "content/ui/upright_flip.h"

#include "platform/scene/node.h"

namespace ink::content {
namespace {

/// How far past level the node's up must point before the parts turn over, so that a part lying level stays as it
/// is rather than turning over at each frame.
constexpr float kSlack = 0.1F;
constexpr float kHalfTurn = 180;

}  // namespace

void UprightFlip::OnAfterFrame() {
  const float up = GetNode().Up().y;
  const bool next = flipped ? up < kSlack : up < -kSlack;
  if (next == flipped) return;
  flipped = next;
  for (const Ref<Node>& part : parts) {
    if (part) part->SetLocalAngles({0, 0, flipped ? kHalfTurn : 0});
  }
}

}  // namespace ink::content

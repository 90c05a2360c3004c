#pragma once

#include "platform/scene/component.h"

namespace ink {

class Button;

/// A developer's check of the coins' fly-in: a press sends a full flight of coins from a button to a target.
class TestCollectEffect : public Component {
 public:
  /// Where the coins fly; set on the template.
  Ref<Node> target;

  void TestCollect(const Button& btn) const;
};

}  // namespace ink

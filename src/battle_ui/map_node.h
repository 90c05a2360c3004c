#pragma once

#include "platform/scene/component.h"

namespace ink {

class Text;

/// A level on the chapter map: an ordinary or a boss node, marked while it is the level to play, ticked once won.
class NormalMapNode : public Component {
 public:
  /// Every this many levels the node is a boss's.
  static constexpr int kBossEvery = 5;

  // Set by the template.
  Ref<Node> norNode;
  Ref<Node> bossNode;
  Ref<Node> norAnim;  ///< marks the level to play
  Ref<Node> bossAnim;
  Ref<Text> norNodeText;
  Ref<Node> finishNode;

  /// Draws the node for a level; true when it is the level to play.
  bool InitNode(int level);
};

/// A bonus level beside the trail: offered, played, declined, and marked when it can be played now.
class BonusMapNode : public Component {
 public:
  // Set by the template.
  Ref<Node> unfinishedNode;
  Ref<Node> finishNode;
  Ref<Node> missNode;
  Ref<Node> nextVex;  ///< the bonus level of the level to play

  void InitNode(int bonusLevelId);
};

}  // namespace ink

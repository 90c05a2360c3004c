#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

/// The home screen's strip of level circles: three past levels, the current one, and those to come.
class LevelBoxAnim : public Component {
 public:
  /// The circle of the current level.
  static constexpr int kCurrent = 3;

  // Set by the template.
  Ref<Node> tips;     ///< marks a level that drops a crate
  SpriteAtlas atlas;  ///< "circleW", "circleY" and "circleB"

  void UpdateLevel();
  /// Slides the strip on by one level.
  void ShowNext();
  void ShowLast();

  void OnFirstFrame() override { UpdateLevel(); }
};

}  // namespace ink

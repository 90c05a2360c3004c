#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ink {

class BonusMapNode;
class Button;
class NormalMapNode;

/// The chapter map: the twenty levels of the chapter on a trail, a flag where the player stands, the chapter's bonus
/// levels beside it, and the way into the next fight.
class MainMap : public Component {
 public:
  static constexpr int kChapterLevels = 20;
  static constexpr float kTallBackDrop = 70;
  /// Seconds the flag takes to walk to the level that starts.
  static constexpr float kFlagWalk = 1;

  // Set by the template.
  Ref<Button> startBtn;
  Ref<Button> backBtn;
  Ref<Node> normalNodeBox;  ///< child i is the chapter's level i + 1
  Ref<Node> bonusNodeBox;
  Ref<Node> flag;

  std::vector<Ref<NormalMapNode>> normalMapNodes;
  std::vector<Ref<BonusMapNode>> bonusMapNodes;
  std::vector<int> bonusLevelIndexs;  ///< the bonus levels of the chapter, in level order
  int pos = 0;                        ///< the node of the level to play
  int curLevel = 0;

  /// The first level of the chapter that holds a level.
  static int ChapterStart(int level) { return level - (level - 1) % kChapterLevels; }

  void StartClick();
  void BackClick();

  void OnFirstFrame() override;

 private:
  void PutFlag(const Node& node);
  void OnFlagArrived();
  bool started = false;
};

}  // namespace ink

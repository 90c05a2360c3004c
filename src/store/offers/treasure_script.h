#pragma once

#include "platform/scene/component.h"

namespace ink {

class Text;
class UiClip;

/// A crate slot of the home screen: how many crates of its kind wait and when the next one opens, glowing and
/// rattling once it may be opened. A tap opens the crate pop-up for its kind.
class TreasureScript : public Component {
 public:
  static constexpr int kNormal = 1;
  static constexpr int kPrime = 2;

  // Set by the template.
  int type = kNormal;
  Ref<Text> countText;
  Ref<Text> timeText;
  Ref<Node> boxBG;      ///< the glow behind a crate that is ready
  Ref<UiClip> boxAnim;  ///< runs only while the crate is ready

  int curTime = 0;  ///< seconds until the next crate of the kind opens

  void OpenPop();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace ink

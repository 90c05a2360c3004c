#pragma once

#include "platform/scene/component.h"

namespace ink {

class Button;
class CanvasGroup;
class Image;
class Text;

/// The home screen between fights, over the battlefield: balances, the level strip, and the way into every other
/// screen. Reward icons from other screens fly to its top bar.
class HomeUI : public Component {
 public:
  // Set by the template.
  Ref<Node> treasureBox;  ///< child k-1 is where a crate of kind k flies to
  Ref<Node> coinTrans;
  Ref<Node> gemTrans;
  Ref<Text> CoinText;
  Ref<Text> DiamText;
  Ref<Button> fightStart;
  Ref<Button> mapBtn;
  Ref<Button> eventButton;
  Ref<Node> eventRed;
  Ref<Button> IdleButton;
  Ref<CanvasGroup> idleGroup;  ///< on the idle button: unseen until enough time has passed to be worth a visit

  /// Redraws the whole screen.
  void UpdateUI();
  void ShowRed();
  void ShowTreasure();
  /// Twenty coins fly from a point of the canvas's world to the coin counter.
  void ShowCoinAnim(Vec3 pos);
  void ShowDiamAnim(Vec3 pos);
  void ShowDiamAnim(Vec3 pos, int count);
  void ShowTreasureAnim(Vec3 pos, int type);

  void FightStartClick();
  void MapOpenClick();
  void EventClick();
  /// Reads the world clock behind a blocking overlay, then opens the idle earnings.
  void IdleClick();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace ink

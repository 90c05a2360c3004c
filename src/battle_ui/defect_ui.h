#pragma once

#include "battle_ui/result_panel.h"

namespace ink {

class Button;
class LuckySlider;
class Text;

/// The defeat screen: pays consolation coins, plainly or multiplied on the swinging bar, and returns to the home
/// screen. The level stays, so the next fight replays it.
class DefectUI : public ResultPanel {
 public:
  /// How long the screen stays after a multiplied claim, so that the coins are seen to fly.
  static constexpr float kSliderDelay = 1;
  /// Seconds during which the screen takes no touch.
  static constexpr float kBlockTime = 0.5F;
  /// The first level after which a defeat may offer the no-ads pack or an interstitial.
  static constexpr int kFirstAdvertLevel = 4;

  // Set by the template.
  Ref<LuckySlider> luckySlider;
  Ref<Text> rewardText;  ///< its parent is the reward row
  Ref<Button> voideReceiveBtn;
  Ref<Button> receiveBtn;
  Ref<Text> levelText;
  Ref<Text> coinText;
  Ref<Text> voidCoinText;
  Ref<Text> coinX3CountText;
  Ref<Node> coinX3Icon;
  Ref<Node> voideIcon;

  int coinValue = 0;  ///< the consolation
  float sliderDelay = kSliderDelay;

  void ReceiveClick();
  void VoideReceiveClick();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Unblock();
  void PayMultiplied();
};

}  // namespace ink

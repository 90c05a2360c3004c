#pragma once

#include <string_view>

#include "core/widgets/ui_pop_anim.h"

namespace ink {

class Button;
class LuckySlider;

/// What the victory and defeat screens share: a plain claim, a claim multiplied on the swinging bar, and the rule
/// that a result pays once, however fast its buttons are pressed and whenever a video answers.
class ResultPanel : public PopupBase {
 public:
  /// Seconds before the plain claim appears while a video is on offer, so that the better claim is seen first.
  static constexpr float kReceiveWait = 3;
  static constexpr float kReceiveFade = 0.2F;
  /// The video that pays every multiplied claim.
  static constexpr std::string_view kVideo = "level_win_mfzs";

  /// Has paid, or is waiting for a video to answer.
  bool IsSettled() const { return paid || videoPending; }

  /// Shows the interstitial if the publisher permits it at the level and the channel is (or is not) oppo.
  static void Interstitial(std::string_view placement, int level, bool onOppo);

 protected:
  /// The plain claim's button is unseen and dead until it fades in: at once, or after a wait while a video is on offer.
  void RevealReceive(Button& button, bool videoReady);
  /// Starts a plain claim; false when the result has already paid or a video is pending.
  bool BeginClaim();
  /// Starts a multiplied claim: at once when `free`, otherwise once the video has been watched, reporting
  /// `adPosition`. `pay` runs at most once, and not at all if another claim has paid meanwhile.
  void ClaimMultiplied(bool free, std::string_view adPosition, Callback<> pay);

  /// The bar's multiplier, cut to a whole number for paying.
  static int Times(const LuckySlider& slider);
  static void UseDoubleCoinItem();
  /// Twenty coins fly from the node to the home screen's coin counter.
  static void FlyCoins(const Node& from);
  /// Loads the battlefield of the level that comes next.
  static void NextMap();
  /// Takes every banner of the fight off the screen, the boss and wave warnings and the skill's name, so that none
  /// shows behind the result.
  static void ClearBattleBanners();
  /// Hides the HUD and shows the home screen; false when the root canvas has gone.
  static bool ReturnHome();

 private:
  bool paid = false;
  bool videoPending = false;
};

}  // namespace ink

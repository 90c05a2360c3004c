#pragma once

#include <string_view>

#include "core/widgets/ui_pop_anim.h"

namespace ink {

class Button;
class CanvasGroup;
class Text;

/// The coins and gems that piled up while the player was away, each on its own clock up to a cap, paid out once:
/// plain, or four-fold for a double-coin item or a video. It recounts them every minute while it is open.
class EarningsPop : public PopupBase {
 public:
  static constexpr int kFourFold = 4;
  /// Seconds between two recounts while the pop-up stays open.
  static constexpr float kRecountEvery = 60;
  /// The plain claim waits this long before fading in while a video is on offer, so the better claim is seen first.
  static constexpr float kReceiveWait = 1;
  static constexpr float kReceiveFade = 0.2F;
  /// At most this many gem icons fly to the top bar, however many gems are paid.
  static constexpr int kMaxGemIcons = 20;
  static constexpr std::string_view kVideo = "out_mfzs";
  static constexpr std::string_view kWinVideo = "level_win_mfzs";

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> receiveBtn;
  Ref<CanvasGroup> receiveGroup;  ///< on the plain claim's button
  Ref<Button> tribleReceiveBtn;
  Ref<Text> curCoinText;
  Ref<Text> incrementalCoinText;
  Ref<Text> curDiamText;
  Ref<Text> incrementalDiamText;
  Ref<Node> AdIcon;
  Ref<Node> NoAd;
  Ref<Text> NoAdTimes;

  // Counted by the pop-up.
  int curCoin = 0;
  int CurDiam = 0;
  int curCoinTime = 0;  ///< seconds
  int curDiamTime = 0;  ///< seconds
  float TimeCount = 0;  ///< seconds since the last recount

  /// Recounts the amounts and the rates from the saved clocks and the world clock.
  void InitUI();
  void CheckAdIcon();
  /// Pays `times` the amounts, resets the clocks of what was paid and closes; only the first claim pays.
  void ReceiveClick(int times);
  void TribleClicked();
  void CloseClick();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnVideo(bool watched);

  bool claimed = false;
  bool videoPending = false;
};

}  // namespace ink

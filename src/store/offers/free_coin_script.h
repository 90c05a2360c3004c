#pragma once

#include "core/scene_singleton.h"
#include "data/save/saved_int.h"
#include "platform/tween/tween.h"

namespace ink {

class Button;
class Text;

/// The parachute that drops a sack of coins onto the home screen for a player short of the card pack's price: it
/// sways down from above the top bar, lands above the fight button and bobs there until a video claims it.
class FreeCoinScript : public SceneSingleton<FreeCoinScript> {
 public:
  enum class DropCoinState { Disable, Drop, Ready };

  /// Where a drop starts: above the top edge of the home screen.
  static constexpr float kStartY = 75;
  static constexpr const char* kVideo = "home_mfzs";

  // Set by the template.
  Ref<Text> coinText;
  Ref<Node> containerBtn;  ///< what shows of the parachute
  Ref<Button> ClickedBtn;
  Ref<Node> parachute;     ///< the canopy
  float dropSpeed = 1.5F;  ///< world units a second
  int FreeCoinTimes = 1;   ///< drops left while the scene lives

  double freeCoin = 0;  ///< coins of the drop
  Tween tween;          ///< the canopy's own motion
  float EndX = 0;       ///< canvas units: where the drop sways about
  float EndY = 0;       ///< world height at which it lands
  float RangeX = 0;

  /// Starts a drop when one is due; whether it started.
  bool FreeCoinCheck();
  /// The coins of a drop follow the card pack's price.
  void ChangeCoin();
  void OpenPop();
  void ResetCoinTimes() { FreeCoinTimes = 1; }
  /// A saved time that no screen reads or writes yet.
  INK_SAVED_INT(FreeCoinRecordTime, 0)
  DropCoinState State() const { return state; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetState(DropCoinState next);
  void ResetPosition();
  void StopTweens();
  void EnterDrop();
  void EnterReady();
  /// The fight button's world height and the margin above it.
  void FindLanding();

  DropCoinState state = DropCoinState::Disable;
  bool videoPending = false;
};

}  // namespace ink

#pragma once

#include "core/widgets/ui_pop_anim.h"
#include "platform/scene/signal.h"

namespace ink {

class Button;
class Image;
class Text;

/// The last chance of an event fight whose headquarters fell: gems or a video restore it within a few seconds.
/// It answers exactly once, whatever comes first of the taps, the countdown and the video's end.
class RevivePop : public PopupBase {
 public:
  static constexpr int kPrice = 50;       ///< gems
  static constexpr float kCountdown = 5;  ///< seconds
  static constexpr const char* kVideo = "level_fail_mfzs";

  // Set by the template.
  Ref<Button> CloseBtn;
  Ref<Button> freeBtn;
  Ref<Button> diamBtn;
  Ref<Text> countdownText;
  Ref<Image> countdownImage;
  Ref<Text> DiamText;

  float countdownTime = kCountdown;
  Callback<bool> _callback;  ///< hears true for a revive

  void SetCallBack(Callback<bool> callback) { _callback = std::move(callback); }
  void CloseClick();
  void FreeClick();
  void DiamClick();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;

 private:
  void OnVideo(bool watched);
  /// Gives the answer, if none was given, and goes.
  void Answer(bool revive);

  bool answered = false;
};

}  // namespace ink

#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ink {

/// An advert on a page of its own that can be closed once its countdown has run out. No screen opens it.
class WebPageAdvert : public Component {
 public:
  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Text> AdTimeTxt;
  float countdownTime = 10;  ///< seconds of real time

  void Show();
  /// Freezes the game. Closing it counts as a watched video.
  void ShowRewarded(Callback<bool> callback);

 private:
  Routine CountDown();
  void Close();
};

}  // namespace ink

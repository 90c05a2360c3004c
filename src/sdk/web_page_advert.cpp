/*
 * Shows an advert page whose close button stays hidden until a countdown ends; the rewarded form
 * runs it with game time stopped.
 */
#include "sdk/web_page_advert.h"

#include "platform/scene/time.h"
#include "sdk/zo_manager.h"

namespace ink {

void WebPageAdvert::Show() {
  // Showing it anew ends the countdown that was running.
  Close();
  SetActive(true);
  closeBtn->SetActive(false);
  closeBtn->onClick.Connect(this, &WebPageAdvert::Close);
  AdTimeTxt->SetActive(true);
  Start(CountDown());
}

void WebPageAdvert::ShowRewarded(Callback<bool> callback) {
  Show();
  Time::SetScale(0);
  closeBtn->onClick.Connect(this, [callback = std::move(callback)] {
    Time::SetScale(1);
    ZOManager::CountWatchedVideo();
    callback(true);
  });
}

Routine WebPageAdvert::CountDown() {
  // Rounding up gives 2.5 the steps 3, 2, 1. Real seconds are awaited because ShowRewarded sets
  // the time scale to 0.
  for (int left = static_cast<int>(std::ceil(countdownTime)); left > 0; --left) {
    AdTimeTxt->text = std::to_string(left);
    co_await RealSeconds{1};
  }
  AdTimeTxt->text = "0";
  AdTimeTxt->SetActive(false);
  closeBtn->SetActive(true);
}

void WebPageAdvert::Close() {
  SetActive(false);
  closeBtn->onClick.DisconnectAll();
}

}  // namespace ink

/*
 * Plays the publisher's part locally, with panels and queued answers. Requests put their callbacks
 * into `dueAnswers`, at once or when their panel closes, and Step calls them. One panel can be up
 * at a time; from ShowPanel until StepPanel takes it down, time is suspended and the sound muted.
 */
#include "platform/publisher/local_publisher.h"

#include "platform/audio/mixer.h"
#include "platform/host/device.h"
#include "platform/host/input.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"

namespace ink {

void LocalPublisher::Step() {
  constexpr double kFlushSeconds = 10;
  // Comes before the answers, so that a panel that closes now is answered in this same step, with
  // time running again.
  if (showing) StepPanel();
  // The queue is emptied first because a callback may ask for something new; that answer then
  // waits for the next step.
  for (const auto& [callback, result] : std::exchange(dueAnswers, {})) callback(result);
  if (analytics && Time::Real() >= nextFlush) {
    analytics->Flush();
    nextFlush = Time::Real() + kFlushSeconds;
  }
}

void LocalPublisher::OpenVideo(std::string_view placement, Callback<bool> onResult) {
  adRequested.Emit(placement);
  if (videoMode == VideoMode::Manual) return ShowPanel("Publisher/Video", kVideoSeconds, std::move(onResult));
  // Fail and None both answer false.
  dueAnswers.emplace_back(std::move(onResult), videoMode == VideoMode::Watch);
}

void LocalPublisher::OpenInterstitial(std::string_view placement) {
  adRequested.Emit(placement);
  if (videoMode == VideoMode::Manual) ShowPanel("Publisher/Interstitial", kVideoSeconds, {});
}

void LocalPublisher::OpenSlot(std::string_view placement, Node& slot) {
  if (!fillsSlots) return;
  adRequested.Emit(placement);
  // A placement holds one advert at most, so the earlier one goes first.
  CloseAd(placement);
  slotAdverts.emplace_back(placement, Make("Publisher/Slot", &slot));
}

void LocalPublisher::CloseAd(std::string_view placement) {
  for (const auto& [shown, advert] : slotAdverts) {
    // The advert may be gone already; its entry is erased below all the same.
    if (shown == placement && advert) advert->Destroy();
  }
  std::erase_if(slotAdverts, [placement](const auto& each) { return each.first == placement; });
}

void LocalPublisher::SendEvent(std::string_view name, const Attributes& attributes) {
  eventSent.Emit(name, attributes);
  if (analytics) analytics->Add(name, attributes, Device::Instance().localTime().ToString());
}

void LocalPublisher::LevelEnded(std::string_view event, std::string_view level, std::string_view score) {
  SendEvent(event, {{"level", std::string(level)}, {"score", std::string(score)}});
}

void LocalPublisher::RequestConfiguration(int /*version*/, Callback<bool> onResult) {
  dueAnswers.emplace_back(std::move(onResult), servesConfiguration);
}

void LocalPublisher::OpenPage(Page /*page*/) { ShowPanel("Publisher/Page", std::nullopt, {}); }

void LocalPublisher::ShowPanel(std::string_view path, std::optional<float> seconds, Callback<bool> onResult) {
  if (showing) {
    dueAnswers.emplace_back(std::move(onResult), false);
    return;
  }
  panel = Make<PublisherPanel>(path);
  panel->GetNode().Persist();
  showing = true;
  secondsLeft = seconds;
  onPanelResult = std::move(onResult);
  // Shows the full time at once, before the first frame is counted off.
  if (seconds) panel->counted.Emit(*seconds);
  Time::SetSuspended(true);
  Mixer::Instance().SetMuted(true);
}

void LocalPublisher::StepPanel() {
  // A panel that has vanished counts as dismissed, or the game would stay suspended.
  const bool dismissed = !panel || panel->dismissed || Input::BackReleased();
  if (!dismissed) {
    if (!secondsLeft) return;
    // Counting frames, and not real time, keeps a video from running on while the game is out of sight.
    *secondsLeft -= Time::kFrame;
    // Repeated subtraction leaves a rounding error, and half a frame of tolerance keeps it from
    // adding a frame. With frames of 1/60 s, 3 s end on the 180th step, though slightly more than
    // 0 may be left.
    if (*secondsLeft > Time::kFrame / 2) return panel->counted.Emit(*secondsLeft);
  }
  if (panel) panel->GetNode().Destroy();
  showing = false;
  Time::SetSuspended(false);
  Mixer::Instance().SetMuted(false);
  dueAnswers.emplace_back(std::exchange(onPanelResult, {}), !dismissed);
}

}  // namespace ink

#pragma once

#include <optional>

#include "platform/publisher/analytics_file.h"
#include "platform/publisher/publisher.h"
#include "platform/scene/component.h"

namespace ink {

/// The root of a full-screen panel of the local publisher. The template connects its buttons and its countdown.
struct PublisherPanel : Component {
  /// The seconds left, each frame of a countdown.
  Signal<float> counted;
  /// Set by the panel's button; the publisher takes the panel down.
  bool dismissed = false;
};

/// A publisher that needs no network. Its adverts and pages are panels, the templates "Publisher/Video",
/// "Publisher/Interstitial", "Publisher/Page" and "Publisher/Exit", and the game is suspended beneath them.
class LocalPublisher : public Publisher {
 public:
  static constexpr float kVideoSeconds = 3;

  /// Videos show their panel; or, without one, succeed or fail on the next frame; or are never ready.
  enum class VideoMode { Manual, Watch, Fail, None };

  VideoMode videoMode = VideoMode::Manual;
  std::string channel;
  bool permitsInterstitials = false;
  /// Draws the template "Publisher/Slot" into the advert slots.
  bool fillsSlots = false;
  bool hasExitDialog = false;
  bool servesConfiguration = true;

  /// Every advert that is asked for, and every analytics event.
  Signal<std::string_view> adRequested;
  Signal<std::string_view, const Attributes&> eventSent;

  void KeepAnalyticsIn(std::string path) { analytics = std::make_unique<AnalyticsFile>(std::move(path)); }

  void Step() override;
  std::string ChannelText() const override { return channel; }
  bool IsAdReady(std::string_view /*placement*/) const override { return videoMode != VideoMode::None; }
  void OpenVideo(std::string_view placement, Callback<bool> onResult) override;
  bool IsInterstitialPermitted(std::string_view /*placement*/, int /*level*/) const override {
    return permitsInterstitials;
  }
  void OpenInterstitial(std::string_view placement) override;
  void OpenSlot(std::string_view placement, Node& slot) override;
  void CloseAd(std::string_view placement) override;
  void SendEvent(std::string_view name, const Attributes& attributes) override;
  void LevelStarted(std::string_view level) override { SendEvent("level_start", {{"level", std::string(level)}}); }
  void LevelFinished(std::string_view level, std::string_view score) override {
    LevelEnded("level_finish", level, score);
  }
  void LevelFailed(std::string_view level, std::string_view score) override { LevelEnded("level_fail", level, score); }
  void RequestConfiguration(int version, Callback<bool> onResult) override;
  std::string ConfigurationValue(std::string_view /*key*/) const override { return {}; }
  void OpenPage(Page page) override;
  bool HasExitDialog() const override { return hasExitDialog; }
  void OpenExitDialog() override { ShowPanel("Publisher/Exit", std::nullopt, {}); }

 private:
  void LevelEnded(std::string_view event, std::string_view level, std::string_view score);
  /// Answers true when the countdown runs out, and false when the panel is dismissed or another one is up.
  void ShowPanel(std::string_view path, std::optional<float> seconds, Callback<bool> onResult);
  void StepPanel();

  std::vector<std::pair<Callback<bool>, bool>> dueAnswers;
  bool showing = false;
  Ref<PublisherPanel> panel;
  std::optional<float> secondsLeft;
  Callback<bool> onPanelResult;
  std::vector<std::pair<std::string, Ref<Node>>> slotAdverts;
  std::unique_ptr<AnalyticsFile> analytics;
  double nextFlush = 0;
};

}  // namespace ink

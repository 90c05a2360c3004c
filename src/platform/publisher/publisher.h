#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/signal.h"

namespace ink {

class Node;

/// The publisher's services: adverts, analytics, remote settings and legal pages. An answer is never given within the
/// call that asks for it, and is given exactly once.
class Publisher : public Object {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;
  enum class Page { PrivacyPolicy, UserAgreement, MoreGames };

  /// The installed one; a LocalPublisher unless the host has installed another.
  static Publisher& Instance();
  static void Install(std::unique_ptr<Publisher> publisher);

  /// Gives the answers that are due. Once a frame, also while the game is suspended.
  virtual void Step() = 0;

  /// The store through which this copy was distributed.
  virtual std::string ChannelText() const = 0;

  virtual bool IsAdReady(std::string_view placement) const = 0;
  /// Answers true for a video that was watched to its end.
  virtual void OpenVideo(std::string_view placement, Callback<bool> onResult) = 0;
  virtual bool IsInterstitialPermitted(std::string_view placement, int level) const = 0;
  virtual void OpenInterstitial(std::string_view placement) = 0;
  /// Draws the advert into an interface node's rectangle as soon as it is ready.
  virtual void OpenSlot(std::string_view placement, Node& slot) = 0;
  virtual void CloseAd(std::string_view placement) = 0;

  virtual void SendEvent(std::string_view name, const Attributes& attributes) = 0;
  virtual void LevelStarted(std::string_view level) = 0;
  virtual void LevelFinished(std::string_view level, std::string_view score) = 0;
  virtual void LevelFailed(std::string_view level, std::string_view score) = 0;

  virtual void RequestConfiguration(int version, Callback<bool> onResult) = 0;
  /// Empty for a key that the configuration lacks.
  virtual std::string ConfigurationValue(std::string_view key) const = 0;

  virtual void OpenPage(Page page) = 0;
  virtual bool HasExitDialog() const = 0;
  virtual void OpenExitDialog() = 0;
};

}  // namespace ink

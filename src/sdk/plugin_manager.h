#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistent_singleton.h"
#include "platform/publisher/publisher.h"

namespace ink {

/// What screens ask for videos, purchases and the world clock. A purchase is a rewarded video named like the product.
class PluginManager : public PersistentSingleton<PluginManager> {
 public:
  struct ProductVO {
    std::string id;
    std::string localPrice;
  };
  struct ProductVOList {
    std::vector<ProductVO> values;
  };
  using AdvertisingId = std::optional<std::string>;

  // The videos that each pack costs.
  static constexpr int beginPackNeed = 3;
  static constexpr int commanderPackNeed = 3;
  static constexpr int finalPackNeed = 20;
  static constexpr int InkNeed = 3;
  static constexpr int CoinCardNeed = 3;
  static constexpr int NukeNeed = 3;
  static constexpr int CoinNeed = 2;

  static constexpr const char* kNodeName = "[PluginManager]";

  bool isHighDevice = true;
  /// The world clock has been read on purpose, and not just on waking.
  bool timeIsOK = false;

  /// Local seconds since 1970. It runs on with real time, so changing the device's clock does not move it.
  int UnixTimeFrom1970() const;
  /// "2026-03-05", as of the last reading of the device's clock.
  const std::string& TodayDateString() const { return todayDateString; }
  void InitWorldTime();
  void UpdateWorldTime(const Callback<bool>& callback = {});
  void PerformanceOptimize();

  void ShowRewardsAd(std::string_view placement, Callback<bool> callback);
  void Purchase(std::string_view productId, Callback<bool> callback) { ShowRewardsAd(productId, std::move(callback)); }
  /// Nothing was ever paid for, so it answers true on the next frame.
  void RestorePurchases(Callback<bool> callback);
  bool HasPurchased(std::string_view id) const { return Count(id) > 0; }
  bool HasPurchasedNoAds() const { return HasPurchased("noads"); }
  bool HasPurchasedUltimatepack() const { return HasPurchased("ultimatepack"); }
  ProductVO GetProductById(std::string_view id) const { return {std::string(id), "0.99$"}; }
  bool IsPurchaseCached(std::string_view id) const;
  void PurchasedUltimatePack(bool isRestore);

  // The videos watched toward each pack. Each reaches the disk in the frame that counts it.
  int BeginPackVideoCount() const { return Count("skin_mfzsCount"); }
  void SetBeginPackVideoCount(int value) { SetCount("skin_mfzsCount", value); }
  int CommanderPackVideoCount() const { return Count("add_energy_mfzsCount"); }
  void SetCommanderPackVideoCount(int value) { SetCount("add_energy_mfzsCount", value); }
  int FinalPackVideoCount() const { return Count("pass_mfzsCount"); }
  void SetFinalPackVideoCount(int value) { SetCount("pass_mfzsCount", value); }
  int InkVideoCount() const { return Count("item_mfzsCount"); }
  void SetInkVideoCount(int value) { SetCount("item_mfzsCount", value); }
  int CoinCardVideoCount() const { return Count("coin_mfzsCount"); }
  void SetCoinCardVideoCount(int value) { SetCount("coin_mfzsCount", value); }
  int NukeVideoCount() const { return Count("box_mfzsCount"); }
  void SetNukeVideoCount(int value) { SetCount("box_mfzsCount", value); }
  int CoinVideoCount() const { return Count("gold_mfzsCount"); }
  void SetCoinVideoCount(int value) { SetCount("gold_mfzsCount", value); }

  void Event_LevelStarted(int level);
  void Event_LevelComplete(int level, int score = 0);
  void Event_LevelFailed(int level, int score = 0);
  void Event_AdsPos(std::string_view position);

  // Services that this publisher does not have: fixed answers, and calls that do nothing.
  bool HaveBanner() const { return true; }
  bool NetAvailable() const { return true; }
  bool IsWifi() const { return true; }
  bool IsInitialized() const { return true; }
  bool RewardedAdIsReady() const { return true; }
  bool ShowInterstitialAd(int /*level*/) const { return true; }
  bool IsCanShowInterstitial() const { return false; }
  void InitPurchase() {}
  void InitializeRewardedAds(std::string_view /*placement*/) {}
  void InitializeInterstitialAds(std::string_view /*placement*/) {}
  void InitializeBannerAds(std::string_view /*placement*/) {}
  void ShowBanner() {}
  void HideBanner() {}
  void RateUs() {}
  void ShowInterstitialAdByTime() {}
  void Event_LevelSkipped(int /*level*/) {}
  void CustomEvent(std::string_view /*name*/, const Publisher::Attributes& /*attributes*/ = {}) {}
  void RequestIDFA(const Callback<AdvertisingId>& callback) { callback(std::nullopt); }
  void OnIDFA(std::string_view text);

  void OnWake() override;

 private:
  static int Count(std::string_view key);
  static void SetCount(std::string_view key, int value);
  static Routine AnswerNextFrame(Callback<bool> callback);

  // The device's clock and real time at the last reading.
  int _unixTimeFrom1970 = 0;
  double _realtimeSinceStartup = 0;
  std::string todayDateString;
  Callback<AdvertisingId> idfaCallback;
};

}  // namespace ink

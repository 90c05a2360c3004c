#pragma once

#include <optional>
#include <string_view>

#include "platform/base/per_run.h"

namespace ink {

/// The store's analytics vocabulary. None of it leaves the game.
class DDNAUtil {
 public:
  enum class StoreType { Home, Store, BeginerPackPopUp, CommanderPackPopup, NoAdsPopup };
  enum class StorePrevLocation {
    Home_Scene,
    Home_Store_Btn,
    Home_Diamonds_Btn,
    Home_Coins_Btn,
    Home_NoAds_Btn,
    Home_BuyCards,
    LuckySpin,
    Tab_Troop,
    Tab_HQ,
    Tab_Commander,
    Reinforcement,
    Revive,
    OpenBox,
    ExtraInkPop,
  };

  static DDNAUtil& Instance() { return PerRun<DDNAUtil>(); }

  // Counts as opened by the store button until something else is set.
  StorePrevLocation storeFromLocation = StorePrevLocation::Home_Store_Btn;

  static void StartSDK(bool /*isDebug*/) {}
  static void Event_StoreView(StoreType /*type*/) {}
  static std::string_view GetDDNAUserId() { return {}; }
  static std::string_view GetLocation(StorePrevLocation location);
  static std::optional<std::string_view> GetPurchaseReason(StorePrevLocation location);
};

}  // namespace ink

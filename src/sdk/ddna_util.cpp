/*
 * Translates the place from which the store was opened into two analytics words, a location and a
 * reason. Both lookups search one constant table by its first column and differ only in what they
 * answer when nothing matches.
 */
#include "sdk/ddna_util.h"

#include <algorithm>

namespace ink {
namespace {

using enum DDNAUtil::StorePrevLocation;

struct Origin {
  DDNAUtil::StorePrevLocation location;
  std::string_view name;
  std::string_view reason;
};

// Holds one row for each StorePrevLocation, and a new enumerator needs a row too, or it falls back
// as below. The search goes by value, so the order of rows is free.
constexpr Origin kOrigins[] = {
    {Home_Scene, "home_scene", "store_auto_popup"},
    {Home_Store_Btn, "home_scene", "click_store_btn"},
    {Home_Diamonds_Btn, "home_scene", "not_enough_diamonds"},
    {Home_Coins_Btn, "home_scene", "not_enough_coins"},
    {Home_NoAds_Btn, "home_scene", "remove_ads"},
    {Home_BuyCards, "home_scene", "not_enough_coins"},
    {LuckySpin, "lucky_spin", "not_enough_diamonds"},
    {Tab_Troop, "tab_troop", "not_enough_troop_cards"},
    {Tab_HQ, "tab_hq", "not_enough_hq_cards"},
    {Tab_Commander, "tab_commander", "not_enough_commander_cards"},
    {Reinforcement, "reinforcement", "not_enough_diamonds"},
    {Revive, "revive", "not_enough_diamonds"},
    {OpenBox, "open_box", "not_enough_diamonds"},
    {ExtraInkPop, "extra_ink_pop", "not_enough_diamonds"},
};

}  // namespace

std::string_view DDNAUtil::GetLocation(StorePrevLocation location) {
  const auto* origin = std::ranges::find(kOrigins, location, &Origin::location);
  // A place without a row is reported as the home scene.
  return origin != std::end(kOrigins) ? origin->name : "home_scene";
}

std::optional<std::string_view> DDNAUtil::GetPurchaseReason(StorePrevLocation location) {
  const auto* origin = std::ranges::find(kOrigins, location, &Origin::location);
  // Here a place without a row gives no reason at all, so callers must check before reading.
  return origin != std::end(kOrigins) ? std::optional(origin->reason) : std::nullopt;
}

}  // namespace ink

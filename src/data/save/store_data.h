#pragma once

#include <algorithm>

#include "data/save/saved_int.h"
#include "platform/storage/key_value_store.h"

namespace ink {

/// The store's saved items, counters and offers. Times are seconds of the world clock.
class StoreData {
 public:
  static int DoubleCoinCount() { return saved::Get("DoubleCoinCount"); }
  static void SetDoubleCoinCount(int value) { saved::Set("DoubleCoinCount", std::max(value, 0)); }
  INK_SAVED_INT(NukeCount, 0)

  // What is left today of the free draws and gems, and when the next is due.
  INK_SAVED_INT(FreeCardCount, 0)
  INK_SAVED_INT(FreeCardTime, 0)
  INK_SAVED_INT(FreeDiamCount, 0)
  INK_SAVED_INT(FreeDiamTime, 0)

  // Packs taken.
  INK_SAVED_INT(FreeCardAllCount, 0)
  INK_SAVED_INT(NormalCardCount, 0)
  INK_SAVED_INT(HeroBuyCount, 0)
  INK_SAVED_INT(MaxHeroBuyCount, 0)
  INK_SAVED_INT(MinDiamBuyCount, 0)
  INK_SAVED_INT(NormalDiamBuyCount, 0)
  INK_SAVED_INT(NormalDiamTodayBuyCount, 0)
  INK_SAVED_INT(MaxDiamBuyCount, 0)
  INK_SAVED_INT(NormalCoinBuyCount, 0)
  INK_SAVED_INT(MaxCoinBuyCount, 0)

  /// The card on offer for a rarity; -1 before the first offer.
  static int RarityCard(int rarity) { return saved::Get(saved::Key("Rarity", rarity) + "Card", -1); }
  static void SetRarityCard(int rarity, int id) { saved::Set(saved::Key("Rarity", rarity) + "Card", id); }
  /// That card's place among the troop cards of its rarity.
  static int LastRarityIndex(int rarity) { return saved::Get(saved::Key("LastR", rarity) + "Index"); }
  static void SetLastRarityIndex(int rarity, int index) { saved::Set(saved::Key("LastR", rarity) + "Index", index); }
  /// When the offers were drawn, as LocalTime writes it.
  static std::string LastRefreshCardTime() { return KeyValueStore::Instance().GetString("LastRefreshCardTime"); }
  static void SetLastRefreshCardTime(std::string_view time) {
    KeyValueStore::Instance().SetString("LastRefreshCardTime", time);
    KeyValueStore::Instance().Save();
  }
};

}  // namespace ink

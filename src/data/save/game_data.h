#pragma once

#include <cstdint>

#include "data/save/saved_int.h"
#include "platform/scene/signal.h"

namespace ink {

/// The player's saved progress, currencies, cards and deck. Times are seconds of the world clock.
class GameData {
 public:
  static constexpr int kDeckSlots = 4;
  static constexpr int LuckSpins = 12;           ///< slices of the wheel
  static constexpr int FreeLuckySpinCD = 72000;  ///< seconds between free spins

  /// True once in the life of a save.
  static bool IsFirstGmae();
  static bool HaveNotch() { return true; }
  /// Card views show power instead of level. Not saved.
  static bool IsShowPower();
  static void SetShowPower(bool value);

  /// The level played next.
  INK_SAVED_INT(CurrentLevel, 1)
  INK_SAVED_INT(TotalLevel, 1)
  /// 0 open, 1 taken, -1 declined.
  static int GetBonusState(int id) { return saved::Get(saved::Key("BonusState", id)); }
  static void SetBonusState(int id, int state) { saved::Set(saved::Key("BonusState", id), state); }

  /// A rise in a balance plays its sound; coins that fall count toward the task of spending them.
  static int Coin() { return saved::Get("Coin", 100); }
  static void SetCoin(int value);
  static void AddCoin(std::int64_t amount);
  static int Diam() { return saved::Get("Diam"); }
  static void SetDiam(int value);
  static void AddDiam(std::int64_t amount);
  /// Emitted whenever either balance is set.
  static Signal<>& BalanceChanged();

  /// The card packs bought with coins so far; each makes the next dearer.
  INK_SAVED_INT(BuyCount, 0)
  static int CardPackPrice();
  /// Pays for a pack if the coins suffice. Raising BuyCount is up to the caller.
  static bool CanBuyCard();

  /// 0 for a card that is not owned.
  static int GetCardLevel(int id) { return saved::Get(saved::Key("CardLevel", id)); }
  static void SetCardLevel(int id, int level, bool isCount);
  /// Spare copies.
  static int GetCardCount(int id) { return saved::Get(saved::Key("CardCount", id)); }
  static void SetCardCount(int id, int count);
  /// The first copy of a card that is not owned makes it level 1; all others are spare.
  static void GrantCard(int id, int copies = 1);
  /// 1 once the player has seen the card.
  static int GetShowCardcount(int id) { return saved::Get(saved::Key("ShowCardcount", id)); }
  static void SetShowCardcount(int id) { saved::Set(saved::Key("ShowCardcount", id), 1); }

  /// -1 for an empty slot.
  static int GetBattleCard(int slot) { return saved::Get(saved::Key("BattleCard", slot), -1); }
  static void SetBattleCard(int slot, int id) { saved::Set(saved::Key("BattleCard", slot), id); }
  /// Moves the empty slots to the end.
  static void SortBattleCard();
  INK_SAVED_INT(HeroBattleCard, -1)
  /// The card last taken out of the deck.
  INK_SAVED_INT(DefaultHole, 0)

  /// Crates of type 1 (normal) or 2 (prime). The setter adds to the count.
  static int GetTreasureCount(int type) { return saved::Get(saved::Key("TreasureCount", type)); }
  static void SetTreasureCount(int type, int delta);
  static int GetTreasureTime(int type) { return saved::Get(saved::Key("TreasureTime", type)); }
  static void SetTreasureTime(int type, int time) { saved::Set(saved::Key("TreasureTime", type), time); }

  /// Ink capacity added for good.
  static float AddInk();
  static void SetAddInk(float value);
  /// When the ink boost ends: at most `StimpackMaxTime` from the moment it is set.
  static int AddInkTime() { return saved::Get("AddInkTime"); }
  static void SetAddInkTime(int time);
  /// Videos toward the free gems, at most 5.
  static int VideoForDiamCount() { return saved::Get("VideoForDiamCount"); }
  static void SetVideoForDiamCount(int value);

  INK_SAVED_INT(NuclearFirst, 0)
  INK_SAVED_INT(SupportFreeCount, 0)
  INK_SAVED_INT(FreeCoinTime, 0)
  INK_SAVED_INT(ShowBegin, 0)
  INK_SAVED_INT(LastGameDay, 0)
  INK_SAVED_INT(LastIdleCoinTime, 0)
  INK_SAVED_INT(LastIdleDiamTime, 0)
  INK_SAVED_INT(ReEventTime, 0)
  INK_SAVED_INT(EventCount, 0)
};

}  // namespace ink

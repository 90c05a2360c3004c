#pragma once

namespace ink {

struct CommonderVO;
struct CommanderUpgradeVO;

/// What the collection's views and dots read of a card beyond its saved level and copies: from which level a card
/// that is not owned can be found, and whether a card asks for the player's attention.
class CardRules {
 public:
  /// A lock level of 0 in the tables means the card is never offered by level; it reads as one past the last level.
  static constexpr int kNeverUnlocked = 61;

  /// The level L from which a card not owned can be found: a troop card's `Unlock`, a base card's level in the card
  /// pack; 0 reads as `kNeverUnlocked`.
  static int LockLevel(int id);
  /// Whether the card cannot be found yet at the player's level.
  static bool IsLockedByLevel(int id);
  /// A troop, base or ink card asks for attention when its copies pay for the next level, or when it is owned and its
  /// pop-up has never been closed.
  static bool WantsLook(int id);
  /// A commander likewise, when its copies and the coins both pay for the next level.
  static bool CommanderWantsLook(int id);

  /// The commander's row for its saved level (the last row for a level beyond the table); null without rows.
  static const CommanderUpgradeVO* CommanderRow(int level);
  /// The copies that the commander's next level costs, -1 at the last level.
  static int CommanderCopyCost(const CommonderVO& commander, const CommanderUpgradeVO* row);
  static int CommanderCoinCost(const CommonderVO& commander, const CommanderUpgradeVO* row);
};

}  // namespace ink

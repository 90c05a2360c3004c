#pragma once

#include <array>

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

// The cards that the rules single out.
inline constexpr int kNoCard = -1;
inline constexpr int kRiflemanCard = 1001;
inline constexpr int kHeadquartersCard = 2001;
inline constexpr int kTowerCard = 2002;
inline constexpr int kAirshipCard = 2003;
inline constexpr int kPlaneCard = 2004;
inline constexpr int kInkCard = 9999;
/// Owned from the first start, and never below level 1.
inline constexpr std::array kStarterCards{kInkCard, kHeadquartersCard, kRiflemanCard};

/// Common, rare, epic and legendary.
inline constexpr int kRarityCount = 4;

/// A troop or base card: what does not change with its level.
struct CardVO {
  int CardId = 0;
  std::string CardName;  ///< text key
  std::string UnitDes;   ///< text key
  std::string IconName;  ///< in the card atlas
  int CardRarity = 0;
  std::string ModelName;   ///< below "Entity/"
  int entityType = 0;      ///< an Enums::EntityType
  float UnitInterval = 0;  ///< spacing along a stroke
  int UnitType = 0;        ///< an Enums::UnitType
  float DamageToArmor = 0;
  float DamageToInf = 0;
  int Order = 0;   ///< in the collection
  int Unlock = 0;  ///< the level from which it can be found
  int CardType = 0;

  INK_COLUMNS(CardId, CardName, UnitDes, IconName, CardRarity, ModelName, entityType, UnitInterval, UnitType,
              DamageToArmor, DamageToInf, Order, Unlock, CardType)
};

/// The base cards and the troop cards.
class CardModel : public Singleton<CardModel> {
 public:
  /// A random index below `max`; a few more tries are made to avoid `last`.
  static int GetNewCardIndex(int last, int max);

  CardModel();

  const CardVO* GetCardById(int id) const;
  /// In the collection's order.
  std::vector<const CardVO*> GetCardListTroop() const;
  /// Base cards first.
  std::vector<int> GetCardId() const;
  bool IsTroop(int id) const { return _TroopCard.First(&CardVO::CardId, id) != nullptr; }

  /// A troop card for the store, seldom the one offered last. Fails when no card has that rarity.
  const CardVO* GetRandomCard(int rarity) const;
  const CardVO* GetRandomR0Card() const { return GetRandomCard(0); }
  const CardVO* GetRandomR1Card() const { return GetRandomCard(1); }
  const CardVO* GetRandomR2Card() const { return GetRandomCard(2); }
  const CardVO* GetRandomR3Card() const { return GetRandomCard(3); }

  const Table<CardVO>& BaseCards() const { return _BaseCard; }
  const Table<CardVO>& TroopCards() const { return _TroopCard; }

 private:
  Table<CardVO> _BaseCard;
  Table<CardVO> _TroopCard;
};

}  // namespace ink
